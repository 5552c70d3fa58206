// FLinearColor (linear float RGBA) and FColor (8-bit sRGB BGRA).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

// Represents colors as four linear floats for arithmetic and as four bytes for compact storage. An
// FColor converts implicitly to FLinearColor, decoding sRGB on the way, while the return trip must
// be asked for by a named method such as ToFColor. The forward declaration lets the float type
// mention the byte type before it is defined.
struct FColor;

// Channels have no enforced range and may go below 0 or above 1 during arithmetic; GetClamped
// brings them back.
struct CORE_API FLinearColor
{
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	float A = 0.0f;

	constexpr FLinearColor() = default;
	explicit constexpr FLinearColor(EForceInit) : R(0), G(0), B(0), A(0) {}
	// Alpha defaults to 1 here but to 0 in the default constructor, so three arguments give an
	// opaque color and none give a transparent one.
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	// Converts from sRGB to linear.
	FLinearColor(const FColor& Color);

	// The operators treat alpha like the other channels: adding two opaque colors gives A = 2. Use
	// CopyWithNewOpacity to set it afterwards.
	constexpr FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	constexpr FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	constexpr FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	constexpr FLinearColor operator*(float Scalar) const { return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar); }
	// Scalar must not be zero.
	constexpr FLinearColor operator/(float Scalar) const { return FLinearColor(R / Scalar, G / Scalar, B / Scalar, A / Scalar); }
	FLinearColor& operator+=(const FLinearColor& C) { R += C.R; G += C.G; B += C.B; A += C.A; return *this; }
	FLinearColor& operator*=(float Scalar) { R *= Scalar; G *= Scalar; B *= Scalar; A *= Scalar; return *this; }
	constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }

	bool Equals(const FLinearColor& C, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// The comparison is strict, so a Tolerance of 0 rejects even identical colors.
		return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance && FMath::Abs(B - C.B) < Tolerance && FMath::Abs(A - C.A) < Tolerance;
	}
	FLinearColor CopyWithNewOpacity(float NewOpacity) const { FLinearColor Copy(*this); Copy.A = NewOpacity; return Copy; }
	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax), FMath::Clamp(A, InMin, InMax));
	}
	// Alpha takes part, so (0.2, 0.1, 0.1, 1) returns 1, not 0.2.
	float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	// The weights add up to 1, so a gray keeps its own value; alpha is ignored.
	float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	// Converts to sRGB 8-bit.
	FColor ToFColor(const bool bSRGB) const;
	FColor ToFColorSRGB() const;
	FColor QuantizeRound() const;
	static FLinearColor FromSRGBColor(const FColor& Color);
	static FLinearColor FGetHSV(uint8 H, uint8 S, uint8 V);
	FLinearColor LinearRGBToHSV() const;
	FLinearColor HSVToLinearRGB() const;

	// "(R=1.000000,G=0.000000,B=0.000000,A=1.000000)"
	FString ToString() const { return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A); }
	bool InitFromString(const FString& InSourceString);

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;
};

inline constexpr FLinearColor operator*(float Scalar, const FLinearColor& Color) { return Color * Scalar; }

struct CORE_API FColor
{
	// BGRA in memory, as the engine's on little-endian platforms.
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	constexpr FColor() = default;
	explicit constexpr FColor(EForceInit) : B(0), G(0), R(0), A(0) {}
	// Parameters run R, G, B, A, while the initializers follow the fields' memory order.
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	// Unpacks 0xAARRGGBB, the inverse of ToPackedARGB: 0xFF804020 gives A=255, R=128, G=64, B=32.
	// Being explicit stops an integer from silently becoming a color.
	explicit FColor(uint32 InColor) : B(uint8(InColor)), G(uint8(InColor >> 8)), R(uint8(InColor >> 16)), A(uint8(InColor >> 24)) {}

	// Each channel is widened before shifting; a plain uint8 promotes to signed int, and an alpha
	// of 128 or more would reach its sign bit.
	uint32 ToPackedARGB() const { return (uint32(A) << 24) | (uint32(R) << 16) | (uint32(G) << 8) | uint32(B); }
	uint32& DWColor() { return *reinterpret_cast<uint32*>(this); }
	constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FColor& C) const { return !(*this == C); }
	// Only rescales, with no sRGB curve: 128 becomes about 0.502. Use it for bytes that already
	// hold linear data.
	FLinearColor ReinterpretAsLinear() const { return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f); }
	FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }

	// "RRGGBBAA"
	FString ToHex() const { return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A); }
	// Accepts "RGB", "RRGGBB" and "RRGGBBAA", with or without a leading '#'.
	static FColor FromHex(const FString& HexString);
	FString ToString() const { return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A); }

	// The packed value holds all four channels, so different colors get different hashes.
	friend uint32 GetTypeHash(const FColor& Color) { return Color.ToPackedARGB(); }

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;
	static const FColor Orange;
	static const FColor Purple;
	static const FColor Turquoise;
	static const FColor Silver;
	static const FColor Emerald;
};

inline uint32 GetTypeHash(const FLinearColor& C)
{
	// Hashes the exact floats, so colors that match only within the tolerance of Equals may hash
	// differently and should not be treated as the same key.
	return HashCombine(HashCombine(GetTypeHash(C.R), GetTypeHash(C.G)), HashCombine(GetTypeHash(C.B), GetTypeHash(C.A)));
}
