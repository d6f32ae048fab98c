#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "BodySetupEnums.generated.h"

/** Which collision answers simple and complex queries. */
UENUM()
enum ECollisionTraceFlag
{
	/** The project default: simple and complex collision kept apart. */
	CTF_UseDefault UMETA(DisplayName = "Project Default"),
	/** Simple queries use the simple shapes, complex queries the triangle mesh. */
	CTF_UseSimpleAndComplex UMETA(DisplayName = "Simple And Complex"),
	/** Complex queries use the simple shapes too. */
	CTF_UseSimpleAsComplex UMETA(DisplayName = "Use Simple Collision As Complex"),
	/** Simple queries and simulation use the triangle mesh. */
	CTF_UseComplexAsSimple UMETA(DisplayName = "Use Complex Collision As Simple"),
	CTF_MAX,
};
