#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "TestTypes.generated.h"

class UTestListener;

/** Plain enum class with explicit values. */
UENUM(BlueprintType)
enum class ETestMode : uint8
{
	Idle,
	Walk = 3,
	Run UMETA(DisplayName = "Running")
};

/** Old-style namespaced enum. */
UENUM()
namespace ETestLegacy
{
	enum Type : uint8
	{
		First,
		Second
	};
}

/** A struct with one member the reflection does not know. */
USTRUCT(BlueprintType)
struct FTestPayload
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	int32 Count = 0;

	UPROPERTY()
	UObject* Target = nullptr;

	/** Not reflected: copies must keep it. */
	FVector Hidden = FVector::ZeroVector;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FTestSignal, UTestListener*, Sender, const FTestPayload&, Payload);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FTestCountChanged, int32&, Count);
DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(int32, FTestQuery, int32, Input);

/** Properties of every kind, with the specifiers the engine maps to flags. */
UCLASS(Config = Game, Transient, NotPlaceable, DefaultToInstanced, EditInlineNew, Abstract)
class UTestBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Test")
	float Speed = 1.5f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 Defaults = 7;

	UPROPERTY(EditInstanceOnly)
	FString Label = TEXT("base");

	UPROPERTY(VisibleAnywhere, Transient)
	FName Tag;

	UPROPERTY(VisibleDefaultsOnly)
	bool bNativeBool = true;

	UPROPERTY(VisibleInstanceOnly)
	uint8 bBitA : 1;

	UPROPERTY(EditAnywhere)
	uint8 bBitB : 1;

	UPROPERTY(Instanced)
	UObject* Owned = nullptr;

	UPROPERTY(BlueprintAssignable, BlueprintCallable)
	FTestSignal OnSignal;

	UPROPERTY()
	TSubclassOf<UTestBase> Kind;

	UPROPERTY()
	TWeakObjectPtr<UObject> Weak;

	UPROPERTY()
	TArray<FTestPayload> Payloads;

	UPROPERTY()
	TMap<FName, TArray<int32>> Lists;

	UPROPERTY()
	TSet<int32> Numbers;

	UPROPERTY()
	ETestMode Mode = ETestMode::Walk;

	UPROPERTY()
	TEnumAsByte<ETestLegacy::Type> Legacy;

	UPROPERTY()
	FVector Location = FVector(1.f, 2.f, 3.f);

	UPROPERTY()
	float Fixed[3] = {1.f, 2.f, 3.f};

protected:
	UPROPERTY()
	int32 ProtectedValue = 0;

private:
	UPROPERTY(BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	int32 PrivateValue = 0;
};

/** Inherits Transient, NotPlaceable, DefaultToInstanced, EditInlineNew and the config name; not Abstract. */
UCLASS()
class UTestDerived : public UTestBase
{
	GENERATED_BODY()
};

/** Takes back what it inherits. */
UCLASS(Placeable, NonTransient, NotEditInlineNew, Config = Input)
class UTestReverted : public UTestDerived
{
	GENERATED_BODY()
};

/** Creates default subobjects in its constructor. */
UCLASS()
class UTestOwner : public UObject
{
	GENERATED_BODY()

public:
	UTestOwner(const FObjectInitializer& ObjectInitializer);

	UPROPERTY()
	UTestDerived* Part = nullptr;
};
