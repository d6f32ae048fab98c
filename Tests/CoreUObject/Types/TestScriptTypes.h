#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "TestScriptTypes.generated.h"

class UTestTool;

/** What a tool is. */
UENUM()
enum class ETestToolKind : uint8
{
	Pencil,
	Brush,
	Eraser
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FTestToolSignal, int32, Strength);

/** A component: instanced by default, as the engine's components are. */
UCLASS(DefaultToInstanced, EditInlineNew)
class UTestComponent : public UObject
{
	GENERATED_BODY()

public:
	/** Whether the component is hidden when playing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bHiddenInGame = false;

	/** Size of the component, in cm. */
	UPROPERTY(EditAnywhere)
	float Radius = 10.f;

	/** Set by the engine. */
	UPROPERTY(VisibleAnywhere)
	int32 Serial = 0;
};

/** Inherits DefaultToInstanced. */
UCLASS()
class UTestMeshComponent : public UTestComponent
{
	GENERATED_BODY()
};

/** Holds a component, as records of components do. */
USTRUCT()
struct FTestComponentSlot
{
	GENERATED_BODY()

	UPROPERTY()
	UTestComponent* Component = nullptr;

	UPROPERTY()
	int32 Index = 0;
};

/** Picked up by hands: an interface scripts may implement. */
UINTERFACE(MinimalAPI)
class UTestPickup : public UInterface
{
	GENERATED_BODY()
};

class ITestPickup
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	bool CanPick(UObject* By);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	UObject* GetHandle();
};

/** Not for scripts. */
UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class UTestNativeOnly : public UInterface
{
	GENERATED_BODY()
};

class ITestNativeOnly
{
	GENERATED_BODY()
};

/** A tool with defaults, a component, events and functions of every script access. */
UCLASS()
class UTestTool : public UObject, public ITestPickup
{
	GENERATED_BODY()

public:
	UTestTool(const FObjectInitializer& ObjectInitializer);

	/** Callable and implementable: returns Pressure * TraceLength. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	float Press(float Pressure);

	/** Implementable, not callable: returns true. */
	UFUNCTION(BlueprintNativeEvent)
	bool Drop();

	/** Script only: nothing happens without a script. */
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveRoomEntered(UTestTool* Room, int32& Visits);

	UFUNCTION(BlueprintCallable)
	int32 Sharpen(int32 Times);

	UFUNCTION(BlueprintPure)
	float GetReach() const;

	UFUNCTION()
	void Internal();

	/** Length of the tip trace, in cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TraceLength = 10.f;

	/** Uses left. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 Charges = 3;

	/** Name shown on a placed tool. */
	UPROPERTY(EditInstanceOnly)
	FString Label = TEXT("tool");

	/** Set by the tool itself. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	FName Tag = TEXT("Native");

	UPROPERTY()
	int32 Secret = 0;

	/** Socket the tool hangs from. */
	UPROPERTY(EditAnywhere)
	FName Socket;

	/** Shown on the tool's card. */
	UPROPERTY(EditDefaultsOnly)
	FString Caption;

	UPROPERTY(EditAnywhere)
	ETestToolKind Kind = ETestToolKind::Pencil;

	UPROPERTY(EditAnywhere)
	FText Title;

	UPROPERTY(EditAnywhere)
	FVector Offset = FVector::ZeroVector;

	UPROPERTY(EditAnywhere)
	FRotator Turn = FRotator::ZeroRotator;

	UPROPERTY(EditAnywhere)
	FLinearColor Tint = FLinearColor::White;

	UPROPERTY(EditAnywhere)
	TArray<int32> Steps;

	UPROPERTY(EditAnywhere)
	TSubclassOf<UTestTool> SpareClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UTestTool* Partner = nullptr;

	UPROPERTY(EditAnywhere)
	uint8 bSharp : 1;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UTestMeshComponent* Mesh = nullptr;

	UPROPERTY()
	TArray<UTestComponent*> Parts;

	UPROPERTY()
	FTestComponentSlot Slot;

	UPROPERTY()
	UObject* Anything = nullptr;

	UPROPERTY(BlueprintAssignable)
	FTestToolSignal OnUsed;

	UPROPERTY(BlueprintAssignable, BlueprintCallable)
	FTestToolSignal OnBroken;

	UPROPERTY()
	FTestToolSignal OnHidden;

	/** What the native functions did, in order. */
	TArray<FString> Log;

protected:
	virtual float Press_Implementation(float Pressure);
	virtual bool Drop_Implementation();
	bool CanPick_Implementation(UObject* By) override;
};

/** Static functions scripts call through the default object. */
UCLASS()
class UTestToolLibrary : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	static int32 AddCharges(int32 A, int32 B);

	UFUNCTION()
	static int32 HiddenCharges();
};

/** Handlers scripts bind. */
UCLASS()
class UTestToolListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnToolSignal(int32 Strength);

	UFUNCTION()
	void OnText(const FString& Text);

	TArray<int32> Heard;
};

/** Content may not derive from it. */
UCLASS(NotBlueprintable)
class UTestSealed : public UObject
{
	GENERATED_BODY()
};
