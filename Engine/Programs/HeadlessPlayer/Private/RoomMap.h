#pragma once

#include <string>

class FDemoWatch;
struct FDemoRoom;

/**
 * The room from above as SVG (1 unit = 1 cm, x east, y south): the floor, the navigable cells of the navigation
 * mesh, the table, every paper object as its outline with its name, strokes in their colours, the player's
 * teleport path and the scraps' tracks. Returns false when the file cannot be written.
 */
bool WriteRoomMap(const std::string& FileName, const FDemoRoom& Room, const FDemoWatch& Watch);
