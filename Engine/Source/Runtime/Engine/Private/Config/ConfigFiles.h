#pragma once

#include "CoreMinimal.h"

/** The settings files of the engine and the project, compiled into the module from Engine/Config and Config. */
namespace EngineConfigFiles
{
	/** The text of Engine/Config/BaseEngine.ini: the engine's own settings. */
	const TCHAR* GetBaseEngineIni();

	/** The text of Config/DefaultEngine.ini: the project's settings. */
	const TCHAR* GetDefaultEngineIni();
}
