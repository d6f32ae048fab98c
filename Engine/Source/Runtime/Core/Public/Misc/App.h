#pragma once

#include "CoreTypes.h"

/** Facts about the running application. */
class CORE_API FApp
{
public:
	/** The primary game's name ("None" until a primary game module or a caller sets it). */
	static const TCHAR* GetProjectName();

	static void SetProjectName(const TCHAR* InProjectName);

	/** True once a project name other than "None" is set. */
	static bool HasProjectName();
};
