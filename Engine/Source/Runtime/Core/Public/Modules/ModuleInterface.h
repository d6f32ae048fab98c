#pragma once

#include "CoreTypes.h"

/** A module's entry points, called by the module manager. */
class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	/** Called once, right after the module is loaded. */
	virtual void StartupModule()
	{
	}

	/** Called before the module is unloaded. */
	virtual void PreUnloadCallback()
	{
	}

	/** Called once, before the module is destroyed. */
	virtual void ShutdownModule()
	{
	}

	virtual bool SupportsDynamicReloading()
	{
		return true;
	}

	virtual bool SupportsAutomaticShutdown()
	{
		return true;
	}

	virtual bool IsGameModule() const
	{
		return false;
	}
};
