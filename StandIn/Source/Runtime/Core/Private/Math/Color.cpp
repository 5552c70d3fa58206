/*
 * Defines the named colours and converts between 8-bit FColor, floating-point FLinearColor, HSV
 * and text. Building an FLinearColor from an FColor decodes the sRGB curve for red, green and
 * blue, and ToFColorSRGB applies the curve again on the way back; alpha is scaled linearly in both
 * directions. HSV values travel in an ordinary FLinearColor, with hue in degrees in R, saturation
 * in G and value in B, so the caller must track which meaning an instance holds.
 */
#include "Math/Color.h"

#include <cmath>

const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0, 0, 0);
const FLinearColor FLinearColor::Transparent(0, 0, 0, 0);
const FLinearColor FLinearColor::Red(1.f, 0, 0);
const FLinearColor FLinearColor::Green(0, 1.f, 0);
const FLinearColor FLinearColor::Blue(0, 0, 1.f);
const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0);

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);
const FColor FColor::Magenta(255, 0, 255);
const FColor FColor::Orange(243, 156, 18);
const FColor FColor::Purple(169, 7, 228);
const FColor FColor::Turquoise(26, 188, 156);
const FColor FColor::Silver(189, 195, 199);
const FColor FColor::Emerald(46, 204, 113);

namespace
{
	float SRGBToLinear(uint8 Value)
	{
		const float C = Value / 255.0f;
		// The sRGB curve is a straight line near black and a power curve above it. An input of 128
		// is about 0.502 and decodes to about 0.216.
		return C <= 0.04045f ? C / 12.92f : std::pow((C + 0.055f) / 1.055f, 2.4f);
	}

	uint8 LinearToSRGB(float Value)
	{
		// Without the clamp, values outside 0 to 1 would not fit the uint8 cast below.
		const float C = FMath::Clamp(Value, 0.0f, 1.0f);
		const float S = C <= 0.0031308f ? C * 12.92f : 1.055f * std::pow(C, 1.0f / 2.4f) - 0.055f;
		// Scaling by 255.999 and flooring gives 256 almost equal steps, while 1.0 still lands on
		// 255 rather than 256.
		return uint8(FMath::FloorToInt(S * 255.999f));
	}

	// Rounds to the nearest step, where ToFColor floors: a linear 0.5 becomes 128 here but 127
	// with ToFColor(false).
	uint8 QuantizeUnit(float Value)
	{
		return uint8(FMath::Clamp(FMath::RoundToInt(Value * 255.0f), 0, 255));
	}
}

FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(Color.A / 255.0f)
{
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

FColor FLinearColor::ToFColor(const bool bSRGB) const
{
	if (bSRGB)
	{
		return FColor(LinearToSRGB(R), LinearToSRGB(G), LinearToSRGB(B), uint8(FMath::FloorToInt(FMath::Clamp(A, 0.0f, 1.0f) * 255.999f)));
	}
	return FColor(uint8(FMath::FloorToInt(FMath::Clamp(R, 0.0f, 1.0f) * 255.999f)), uint8(FMath::FloorToInt(FMath::Clamp(G, 0.0f, 1.0f) * 255.999f)),
		uint8(FMath::FloorToInt(FMath::Clamp(B, 0.0f, 1.0f) * 255.999f)), uint8(FMath::FloorToInt(FMath::Clamp(A, 0.0f, 1.0f) * 255.999f)));
}

FColor FLinearColor::ToFColorSRGB() const
{
	return ToFColor(true);
}

FColor FLinearColor::QuantizeRound() const
{
	return FColor(QuantizeUnit(R), QuantizeUnit(G), QuantizeUnit(B), QuantizeUnit(A));
}

FLinearColor FLinearColor::FGetHSV(uint8 H, uint8 S, uint8 V)
{
	return FLinearColor(H * 360.0f / 255.0f, S / 255.0f, V / 255.0f, 1.0f).HSVToLinearRGB();
}

FLinearColor FLinearColor::LinearRGBToHSV() const
{
	const float RGBMin = FMath::Min3(R, G, B);
	const float RGBMax = FMath::Max3(R, G, B);
	const float RGBRange = RGBMax - RGBMin;
	// Grey has no hue and would divide by zero, so it gets 0. In the red case the added 360 and
	// fmod keep the angle from going negative: (1, 0, 0.5) gives -30, which becomes 330.
	const float Hue = (RGBMax == RGBMin ? 0.0f
		: RGBMax == R ? std::fmod((((G - B) / RGBRange) * 60.0f) + 360.0f, 360.0f)
		: RGBMax == G ? (((B - R) / RGBRange) * 60.0f) + 120.0f
		: (((R - G) / RGBRange) * 60.0f) + 240.0f);
	// Black would divide by zero, so its saturation is 0.
	const float Saturation = RGBMax == 0.0f ? 0.0f : RGBRange / RGBMax;
	return FLinearColor(Hue, Saturation, RGBMax, A);
}

FLinearColor FLinearColor::HSVToLinearRGB() const
{
	const float Hue = R;
	const float Saturation = G;
	const float Value = B;
	const float HDiv60 = Hue / 60.0f;
	const float HDiv60Floor = std::floor(HDiv60);
	const float HDiv60Fraction = HDiv60 - HDiv60Floor;
	// Each channel is one of four candidates: the peak, the low level, one falling through the
	// 60-degree sector and one rising through it. The swizzle row picks which goes to red, green
	// and blue. Hue 330 with full saturation and value is sector 5, fraction 0.5, and yields (1,
	// 0, 0.5).
	const float RGBValues[4] = {Value, Value * (1.0f - Saturation), Value * (1.0f - (HDiv60Fraction * Saturation)), Value * (1.0f - ((1.0f - HDiv60Fraction) * Saturation))};
	static const uint32 RGBSwizzle[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};
	// A hue of exactly 360, which FGetHSV produces for H = 255, wraps to sector 0 and stays red.
	const uint32 SwizzleIndex = uint32(HDiv60Floor) % 6;
	return FLinearColor(RGBValues[RGBSwizzle[SwizzleIndex][0]], RGBValues[RGBSwizzle[SwizzleIndex][1]], RGBValues[RGBSwizzle[SwizzleIndex][2]], A);
}

bool FLinearColor::InitFromString(const FString& InSourceString)
{
	// Finds the key anywhere in the text, ignoring case, and parses the number right after it;
	// Atof stops at the first character that is not part of the number.
	auto Read = [&InSourceString](const TCHAR* Key, float& Out) -> bool
	{
		const int32 Pos = InSourceString.Find(Key, ESearchCase::IgnoreCase);
		if (Pos == INDEX_NONE)
		{
			return false;
		}
		Out = FCString::Atof(*InSourceString + Pos + FCString::Strlen(Key));
		return true;
	};
	float NewR = 0, NewG = 0, NewB = 0, NewA = 1.0f;
	const bool bOk = Read(TEXT("R="), NewR) && Read(TEXT("G="), NewG) && Read(TEXT("B="), NewB);
	if (bOk)
	{
		// Alpha is optional: if its key is missing, NewA stays 1. The colour itself is written
		// only after red, green and blue were all found.
		Read(TEXT("A="), NewA);
		*this = FLinearColor(NewR, NewG, NewB, NewA);
	}
	return bOk;
}

// Takes 3, 6 or 8 digits after an optional "#", in the order red, green, blue, alpha. Any other
// length gives transparent black, and a character that is not a hex digit counts as 0. "#FF8000"
// gives (255, 128, 0, 255).
FColor FColor::FromHex(const FString& HexString)
{
	const int32 Start = HexString.StartsWith(TEXT("#")) ? 1 : 0;
	const FString Hex = HexString.Mid(Start);
	auto Digit = [](TCHAR C) -> uint8
	{
		if (C >= TEXT('0') && C <= TEXT('9')) { return uint8(C - TEXT('0')); }
		if (C >= TEXT('a') && C <= TEXT('f')) { return uint8(C - TEXT('a') + 10); }
		if (C >= TEXT('A') && C <= TEXT('F')) { return uint8(C - TEXT('A') + 10); }
		return 0;
	};
	auto Byte = [&](int32 Index) -> uint8 { return uint8(Digit(Hex[Index]) * 16 + Digit(Hex[Index + 1])); };
	if (Hex.Len() == 3)
	{
		// Multiplying by 17 repeats the digit: 8 becomes 0x88 and F becomes 0xFF.
		return FColor(uint8(Digit(Hex[0]) * 17), uint8(Digit(Hex[1]) * 17), uint8(Digit(Hex[2]) * 17), 255);
	}
	if (Hex.Len() == 6)
	{
		return FColor(Byte(0), Byte(2), Byte(4), 255);
	}
	if (Hex.Len() == 8)
	{
		return FColor(Byte(0), Byte(2), Byte(4), Byte(6));
	}
	return FColor(0, 0, 0, 0);
}
