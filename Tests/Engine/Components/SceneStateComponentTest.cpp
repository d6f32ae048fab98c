/*
 * These tests check that arrow, decal, fog, sky light and camera components record what they are
 * told and mark their render state dirty when a value changes. The components share one owner,
 * turned by 90 degrees, so directions and bounds are expected in world axes, with X and Y
 * exchanged. Dirty counts are compared with a baseline taken just before the calls under test.
 */
#include "Camera/CameraComponent.h"
#include "ComponentTestLevel.h"
#include "Components/ArrowComponent.h"
#include "Components/DecalComponent.h"
#include "Components/ExponentialHeightFogComponent.h"
#include "Components/SkyLightComponent.h"
#include "CoreMinimal.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"

#include <gtest/gtest.h>

namespace
{
	/** An arrow as the owner's root, with a decal, fog, a sky light and a camera attached to it. */
	class FSceneStateComponentTest : public FComponentTestLevel
	{
	protected:
		void SetUp() override
		{
			FComponentTestLevel::SetUp();
			// The arrow must be added first: it becomes the root, and the others, added without a
			// parent, are attached to it. Hiding the arrow can therefore reach the decal.
			Arrow = AddComponent<UArrowComponent>(TEXT("Arrow"));
			Decal = AddComponent<UDecalComponent>(TEXT("Decal"));
			Fog = AddComponent<UExponentialHeightFogComponent>(TEXT("Fog"));
			SkyLight = AddComponent<USkyLightComponent>(TEXT("SkyLight"));
			Camera = AddComponent<UCameraComponent>(TEXT("Camera"));
		}

		UArrowComponent* Arrow = nullptr;
		UDecalComponent* Decal = nullptr;
		UExponentialHeightFogComponent* Fog = nullptr;
		USkyLightComponent* SkyLight = nullptr;
		UCameraComponent* Camera = nullptr;
	};
}

TEST_F(FSceneStateComponentTest, ComponentsStartWithTheEngineDefaults)
{
	EXPECT_EQ(Arrow->ArrowColor, FColor(255, 0, 0));
	EXPECT_EQ(Arrow->ArrowSize, 1.f);
	EXPECT_TRUE(Arrow->bHiddenInGame);
	EXPECT_EQ(Arrow->GetCollisionProfileName(), FName(TEXT("NoCollision")));
	EXPECT_FALSE(Arrow->GetGenerateOverlapEvents());
	EXPECT_EQ(Decal->DecalMaterial, nullptr);
	EXPECT_EQ(Decal->DecalSize, FVector(128.f, 256.f, 256.f));
	EXPECT_FLOAT_EQ(Fog->FogDensity, 0.02f);
	EXPECT_EQ(SkyLight->Intensity, 1.f);
	EXPECT_EQ(SkyLight->LightColor, FColor::White);
	EXPECT_EQ(Camera->FieldOfView, 90.f);
	EXPECT_TRUE(Camera->bLockToHmd);
}

TEST_F(FSceneStateComponentTest, TheArrowPointsAlongItsXAxis)
{
	// The owner is turned a quarter to the left: the arrow points along world Y.
	EXPECT_TRUE(Arrow->GetForwardVector().Equals(FVector(0.f, 1.f, 0.f), 1e-4f));
	// A yaw of 90 degrees takes local X to world Y and local Y to world -X.
	EXPECT_TRUE(Arrow->GetRightVector().Equals(FVector(-1.f, 0.f, 0.f), 1e-4f));
	// The owner stands at Y = 0, so the bounds have to reach past 79 cm on the side the arrow
	// points to.
	EXPECT_GT(Arrow->Bounds.GetBox().Max.Y, Arrow->GetComponentLocation().Y + 79.f);

	Arrow->SetArrowColor(FLinearColor(0.f, 0.5f, 1.f));
	// The linear colour is stored with the sRGB curve applied: 0.5 becomes 188, where plain
	// scaling would give about 128.
	EXPECT_EQ(Arrow->ArrowColor, FColor(0, 188, 255));
}

TEST_F(FSceneStateComponentTest, DecalsKeepTheirMaterialAndHideWithTheirParent)
{
	UMaterial* Cut = NewObject<UMaterial>(Owner);
	const int32 DirtyBefore = Decal->GetRenderStateDirtyCount();

	Decal->SetDecalMaterial(Cut);
	EXPECT_EQ(Decal->GetDecalMaterial(), Cut);
	EXPECT_EQ(Decal->GetRenderStateDirtyCount(), DirtyBefore + 1);

	// The arrow starts hidden in game. It is shown first, without passing that on, so that the
	// next call is a real change, and this one does go to the children.
	Arrow->SetHiddenInGame(false, false);
	Arrow->SetHiddenInGame(true, true);

	EXPECT_TRUE(Decal->bHiddenInGame);
	EXPECT_FALSE(Decal->IsVisible());

	// Unhiding the decal first leaves bVisible as the one flag that can make IsVisible false
	// below.
	Decal->SetHiddenInGame(false);
	Decal->SetVisibility(false);
	EXPECT_FALSE(Decal->bVisible);
	EXPECT_FALSE(Decal->IsVisible());
}

TEST_F(FSceneStateComponentTest, DecalDynamicInstancesNeedAMaterial)
{
	EXPECT_EQ(Decal->CreateDynamicMaterialInstance(), nullptr);
	UMaterial* Cut = NewObject<UMaterial>(Owner);
	Decal->SetDecalMaterial(Cut);

	UMaterialInstanceDynamic* Instance = Decal->CreateDynamicMaterialInstance();

	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->Parent, Cut);
	EXPECT_EQ(Decal->GetDecalMaterial(), Instance);
	// A second call finds the instance already in place and returns it, so repeated calls do not
	// build a chain of instances.
	EXPECT_EQ(Decal->CreateDynamicMaterialInstance(), Instance);
}

TEST_F(FSceneStateComponentTest, DecalBoundsAreItsBox)
{
	Decal->DecalSize = FVector(10.f, 20.f, 30.f);
	// DecalSize was written directly, without a setter, so the bounds have to be refreshed by hand
	// before they are read.
	Decal->UpdateBounds();

	// The decal's size is used as a half size. The owner's quarter turn exchanges X and Y, so (10,
	// 20, 30) becomes (20, 10, 30).
	EXPECT_TRUE(Decal->Bounds.BoxExtent.Equals(FVector(20.f, 10.f, 30.f), 1e-3f));
}

TEST_F(FSceneStateComponentTest, FogAndSkySettingsAreRecordedWhenTheyChange)
{
	const int32 FogDirtyBefore = Fog->GetRenderStateDirtyCount();
	Fog->SetFogDensity(0.05f);
	// Repeating the same density must not count as a change: four calls, but only three marks.
	Fog->SetFogDensity(0.05f);
	Fog->SetFogInscatteringColor(FLinearColor(0.1f, 0.2f, 0.3f));
	Fog->SetFogHeightFalloff(0.5f);
	EXPECT_FLOAT_EQ(Fog->FogDensity, 0.05f);
	EXPECT_EQ(Fog->FogInscatteringColor, FLinearColor(0.1f, 0.2f, 0.3f));
	EXPECT_EQ(Fog->FogHeightFalloff, 0.5f);
	EXPECT_EQ(Fog->GetRenderStateDirtyCount(), FogDirtyBefore + 3);

	const int32 SkyDirtyBefore = SkyLight->GetRenderStateDirtyCount();
	SkyLight->SetIntensity(2.5f);
	SkyLight->SetLightColor(FLinearColor(0.5f, 0.f, 1.f));
	// The repeated colour is not counted either, so three calls give two marks.
	SkyLight->SetLightColor(FLinearColor(0.5f, 0.f, 1.f));
	EXPECT_EQ(SkyLight->Intensity, 2.5f);
	EXPECT_EQ(SkyLight->LightColor, FColor(188, 0, 255));
	// The colour went through 8 bits, so it comes back only nearly the same: 188 turns into about
	// 0.503, which the tolerance of 0.01 allows.
	EXPECT_TRUE(SkyLight->GetLightColor().Equals(FLinearColor(0.5f, 0.f, 1.f), 0.01f));
	EXPECT_EQ(SkyLight->GetRenderStateDirtyCount(), SkyDirtyBefore + 2);
}

TEST_F(FSceneStateComponentTest, CameraLensSettingsAreKept)
{
	// Orthographic mode is set last and must not disturb the field of view stored before it.
	Camera->SetFieldOfView(110.f);
	Camera->SetAspectRatio(1.5f);
	Camera->SetConstraintAspectRatio(true);
	Camera->SetProjectionMode(ECameraProjectionMode::Orthographic);

	EXPECT_EQ(Camera->FieldOfView, 110.f);
	EXPECT_EQ(Camera->AspectRatio, 1.5f);
	EXPECT_TRUE(Camera->bConstrainAspectRatio);
	EXPECT_EQ(Camera->ProjectionMode, ECameraProjectionMode::Orthographic);
}
