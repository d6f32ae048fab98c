/*
 * Checks how scalar and vector parameters are looked up through a chain of material interfaces. A
 * lookup starts at the instance asked, takes its own override if there is one, and otherwise moves
 * on to its parent until the base material supplies its declared default. The fixture builds that
 * base material before each test, and the tests put dynamic or constant instances on top of it.
 * Writing to an instance must leave its parent unchanged, and a parent chain must never form a
 * loop, since a lookup follows it to its end.
 */
#include "CoreMinimal.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	const FName HeightScale(TEXT("HeightScale"));
	const FName Color(TEXT("Color"));

	/** A material declaring HeightScale (1) and Color (white). */
	class FMaterialTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Material = NewObject<UMaterial>();
			Material->ScalarParameterDefaults.Add(HeightScale, 1.f);
			Material->VectorParameterDefaults.Add(Color, FLinearColor::White);
		}

		static float Scalar(const UMaterialInterface* Source, FName Name, bool bOverriddenOnly = false)
		{
			// Starts at -1, which no test here expects, so a lookup that reports success without
			// writing the value still fails the caller's comparison.
			float Value = -1.f;
			EXPECT_TRUE(Source->GetScalarParameterValue(Name, Value, bOverriddenOnly));
			return Value;
		}

		static FLinearColor Vector(const UMaterialInterface* Source, FName Name)
		{
			FLinearColor Value(-1.f, -1.f, -1.f, -1.f);
			EXPECT_TRUE(Source->GetVectorParameterValue(Name, Value));
			return Value;
		}

		UMaterial* Material = nullptr;
	};
}

TEST_F(FMaterialTest, DynamicInstanceKeepsItsParentAndOuter)
{
	// Any object can serve as the outer; a second material is simply a convenient one, distinct
	// from the parent.
	UObject* Outer = NewObject<UMaterial>();

	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Material, Outer);
	UMaterialInstanceDynamic* Unowned = UMaterialInstanceDynamic::Create(Material, nullptr);

	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->Parent, Material);
	EXPECT_EQ(Instance->GetOuter(), Outer);
	EXPECT_EQ(Instance->GetMaterial(), Material);
	EXPECT_EQ(Instance->GetBaseMaterial(), Material);
	// Without an outer the instance lands in the transient package.
	EXPECT_EQ(Unowned->GetOuter(), GetTransientPackage());
	EXPECT_NE(Unowned, Instance);
}

TEST_F(FMaterialTest, DynamicInstanceValuesOverrideTheParentsDefaults)
{
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Material, nullptr);
	EXPECT_EQ(Scalar(Instance, HeightScale), 1.f);
	EXPECT_EQ(Vector(Instance, Color), FLinearColor::White);

	Instance->SetScalarParameterValue(HeightScale, 0.25f);
	Instance->SetVectorParameterValue(Color, FLinearColor(1.f, 0.f, 0.f, 1.f));
	// Setting the same name again must update the existing entry instead of adding another, hence
	// the single entry expected below.
	Instance->SetScalarParameterValue(HeightScale, 0.5f);

	EXPECT_EQ(Scalar(Instance, HeightScale), 0.5f);
	EXPECT_EQ(Instance->K2_GetScalarParameterValue(HeightScale), 0.5f);
	EXPECT_EQ(Vector(Instance, Color), FLinearColor(1.f, 0.f, 0.f, 1.f));
	EXPECT_EQ(Instance->K2_GetVectorParameterValue(Color), FLinearColor(1.f, 0.f, 0.f, 1.f));
	ASSERT_EQ(Instance->ScalarParameterValues.Num(), 1);
	EXPECT_EQ(Instance->ScalarParameterValues[0].ParameterName, HeightScale);
	// The override lives in the instance, so the shared parent still answers its default.
	EXPECT_EQ(Scalar(Material, HeightScale), 1.f);

	// Clearing removes the overrides rather than zeroing them, so the lookup falls through to the
	// parent's 1 again.
	Instance->ClearParameterValues();

	EXPECT_EQ(Scalar(Instance, HeightScale), 1.f);
	EXPECT_TRUE(Instance->VectorParameterValues.IsEmpty());
}

TEST_F(FMaterialTest, UnknownParametersAreNotFound)
{
	UMaterialInstanceDynamic* Orphan = UMaterialInstanceDynamic::Create(nullptr, nullptr);
	// Three ways to miss: a material that does not declare the name, an instance whose parent does
	// not, and an instance with no parent to ask.
	const UMaterialInterface* Sources[] = { Material, UMaterialInstanceDynamic::Create(Material, nullptr), Orphan };

	for (const UMaterialInterface* Source : Sources)
	{
		SCOPED_TRACE(*Source->GetName());
		float Value = 7.f;
		FLinearColor ColorValue = FLinearColor::Black;
		EXPECT_FALSE(Source->GetScalarParameterValue(TEXT("Opacity"), Value));
		EXPECT_FALSE(Source->GetVectorParameterValue(TEXT("Opacity"), ColorValue));
		// A failed lookup leaves the caller's variable as it was.
		EXPECT_EQ(Value, 7.f);
		EXPECT_EQ(ColorValue, FLinearColor::Black);
	}
	EXPECT_EQ(Orphan->GetMaterial(), nullptr);
	// The K2 getters have no success flag, so a missing parameter comes back as zero in every
	// channel.
	EXPECT_EQ(Orphan->K2_GetScalarParameterValue(HeightScale), 0.f);
	EXPECT_EQ(Orphan->K2_GetVectorParameterValue(Color), FLinearColor(0.f, 0.f, 0.f, 0.f));

	// An override needs no declaration further up the chain; setting a name creates it on the
	// instance.
	Orphan->SetScalarParameterValue(TEXT("Opacity"), 0.5f);

	EXPECT_EQ(Scalar(Orphan, TEXT("Opacity")), 0.5f);
}

TEST_F(FMaterialTest, ValuesResolveAlongTheParentChain)
{
	UMaterialInstanceConstant* Constant = NewObject<UMaterialInstanceConstant>();
	Constant->SetParentEditorOnly(Material);
	Constant->SetScalarParameterValueEditorOnly(HeightScale, 2.f);
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Constant, nullptr);
	Instance->SetVectorParameterValue(Color, FLinearColor::Black);

	EXPECT_EQ(Instance->GetMaterial(), Material);
	EXPECT_EQ(Scalar(Instance, HeightScale), 2.f);
	// With bOverriddenOnly set, an override counts wherever it sits in the chain. The 2 comes from
	// the constant instance in the middle, not from the dynamic one that was asked.
	EXPECT_EQ(Scalar(Instance, HeightScale, true), 2.f);
	EXPECT_EQ(Vector(Instance, Color), FLinearColor::Black);
	EXPECT_EQ(Vector(Constant, Color), FLinearColor::White);
	float Value = 0.f;
	// A default declared by the material is not an override, so the restricted lookup fails both
	// on the material itself and through an instance that sets nothing.
	EXPECT_FALSE(Material->GetScalarParameterValue(HeightScale, Value, true));
	EXPECT_FALSE(UMaterialInstanceDynamic::Create(Material, nullptr)->GetScalarParameterValue(HeightScale, Value, true));
}

TEST_F(FMaterialTest, ParentChainsCannotLoop)
{
	UMaterialInstanceConstant* First = NewObject<UMaterialInstanceConstant>();
	UMaterialInstanceConstant* Second = NewObject<UMaterialInstanceConstant>();
	First->SetParentEditorOnly(Material);
	Second->SetParentEditorOnly(First);

	// First is already the parent of Second, so this would close a two-step loop; the next call
	// would make Second its own parent. Both are refused and the earlier parents stay in place.
	First->SetParentEditorOnly(Second);
	Second->SetParentEditorOnly(Second);

	EXPECT_EQ(First->Parent, Material);
	EXPECT_EQ(Second->Parent, First);
	EXPECT_EQ(Second->GetMaterial(), Material);
}
