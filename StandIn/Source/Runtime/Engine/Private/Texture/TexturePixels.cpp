/*
 * Converts pixels between packed source bytes, linear floating-point colour and the precision of
 * render-target formats, and turns raw bytes into Base64 text and back. Reading runs from source
 * bytes through DecodeSource to FLinearColor; writing runs from FLinearColor through
 * EncodeForSource to bytes, in the layout that SourceFormatForTarget picks. QuantizeToFormat makes
 * the round trip on a single colour, so that a pixel in memory has just the values its format can
 * hold. The half-float and sRGB helpers serve both directions, and no function keeps state between
 * calls.
 */
#include "TexturePixels.h"

#include <cmath>
#include <cstring>

namespace UE::TexturePixels
{
	// Works on the bits: the exponent is rebased from bias 127 to 15 and the mantissa cut from 23
	// to 10 bits. For 1.0f the exponent is 127 - 127 + 15 = 15 and the result 15 << 10 = 0x3C00.
	uint16 FloatToHalf(float Value)
	{
		uint32 Bits;
		std::memcpy(&Bits, &Value, sizeof(Bits));
		const uint32 Sign = (Bits >> 16) & 0x8000u;
		const int32 Exponent = int32((Bits >> 23) & 0xFF) - 127 + 15;
		uint32 Mantissa = Bits & 0x7FFFFFu;
		// Infinity and NaN must be caught on the raw exponent first: rebased it is 143, and the
		// overflow test below would turn NaN into infinity. A NaN keeps its sign but not its
		// payload.
		if (((Bits >> 23) & 0xFF) == 0xFF)
		{
			return uint16(Sign | 0x7C00u | (Mantissa ? 0x200u : 0u));
		}
		// Magnitudes from 65536 (2^16, rebased exponent 31) upwards become infinity.
		if (Exponent >= 31)
		{
			return uint16(Sign | 0x7C00u);
		}
		if (Exponent <= 0)
		{
			// Below 2^-25 a value is less than half the smallest half-float step of 2^-24, so it
			// rounds to a signed zero. Float zeros leave here too.
			if (Exponent < -10)
			{
				return uint16(Sign);
			}
			// A subnormal half has no implied leading one, so it is made explicit before the
			// shift. For 2^-24, Exponent is -9, Shift is 23 and 0x800000 >> 23 gives 1.
			Mantissa |= 0x800000u;
			const uint32 Shift = uint32(14 - Exponent);
			uint32 Half = Mantissa >> Shift;
			const uint32 Rest = Mantissa & ((1u << Shift) - 1u);
			const uint32 HalfWay = 1u << (Shift - 1u);
			// Ties go to the even neighbour: 2^-25 lies exactly between 0 and 1 and stays 0.
			// Rounding up from 0x3FF gives 0x400, which is correctly the smallest normal half.
			if (Rest > HalfWay || (Rest == HalfWay && (Half & 1u)))
			{
				++Half;
			}
			return uint16(Sign | Half);
		}
		uint32 Half = Sign | (uint32(Exponent) << 10) | (Mantissa >> 13);
		const uint32 Rest = Mantissa & 0x1FFFu;
		// A carry out of the mantissa runs into the exponent, which is the wanted result: 65520
		// starts as 0x7BFF with a tie, is odd, and becomes 0x7C00, infinity.
		if (Rest > 0x1000u || (Rest == 0x1000u && (Half & 1u)))
		{
			++Half;
		}
		return uint16(Half);
	}

	// Exact, since every half value fits in a float.
	float HalfToFloat(uint16 Half)
	{
		const uint32 Sign = uint32(Half & 0x8000u) << 16;
		const uint32 Exponent = (Half >> 10) & 0x1Fu;
		const uint32 Mantissa = Half & 0x3FFu;
		uint32 Bits;
		if (Exponent == 0)
		{
			// Zero and subnormals are the mantissa times 2^-24. Negating the float, instead of
			// testing for zero, keeps -0.
			const float Magnitude = std::ldexp(float(Mantissa), -24);
			return Sign ? -Magnitude : Magnitude;
		}
		if (Exponent == 31)
		{
			// The mantissa is carried over so that NaN stays NaN and does not become infinity.
			Bits = Sign | 0x7F800000u | (Mantissa << 13);
		}
		else
		{
			// For exponents below 15 the unsigned subtraction wraps, and adding 127 brings it
			// back: 1 - 15 + 127 gives 113.
			Bits = Sign | ((Exponent - 15 + 127) << 23) | (Mantissa << 13);
		}
		float Value;
		std::memcpy(&Value, &Bits, sizeof(Value));
		return Value;
	}

	// Does not clamp: negative input follows the straight segment, and input above 1 continues
	// along the power curve.
	float SRGBToLinear(float Value)
	{
		return Value <= 0.04045f ? Value / 12.92f : std::pow((Value + 0.055f) / 1.055f, 2.4f);
	}

	float LinearToSRGB(float Value)
	{
		// The clamp limits the result to 0..1, so brightness above 1 is lost in sRGB encoding.
		Value = FMath::Clamp(Value, 0.0f, 1.0f);
		return Value <= 0.0031308f ? Value * 12.92f : 1.055f * std::pow(Value, 1.0f / 2.4f) - 0.055f;
	}

	namespace
	{
		const char GBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

		// Gives the 6-bit value of a Base64 character, or -1. The padding '=' also gives -1, so
		// DecodeBase64 has to handle it before calling this.
		int32 Base64Value(TCHAR C)
		{
			if (C >= 'A' && C <= 'Z') return C - 'A';
			if (C >= 'a' && C <= 'z') return C - 'a' + 26;
			if (C >= '0' && C <= '9') return C - '0' + 52;
			if (C == '+') return 62;
			if (C == '/') return 63;
			return -1;
		}

		// Clamps, scales and rounds to nearest, with halves going up: 0.5 gives 127.5 and is
		// stored as 128.
		uint8 ToUnorm8(float Value)
		{
			return uint8(FMath::Clamp(int32(std::lround(FMath::Clamp(Value, 0.0f, 1.0f) * 255.0f)), 0, 255));
		}

		uint16 ToUnorm16(float Value)
		{
			return uint16(FMath::Clamp(int32(std::lround(FMath::Clamp(Value, 0.0f, 1.0f) * 65535.0f)), 0, 65535));
		}

		float ColourChannel(float Value, bool bSRGB)
		{
			return bSRGB ? SRGBToLinear(Value) : Value;
		}
	}

	// Packs three bytes into 24 bits and writes them as four 6-bit characters. The single byte
	// 0x4D gives the indices 19 and 16 and then padding, "TQ==". No bytes give an empty string.
	FString EncodeBase64(const TArray<uint8>& Bytes)
	{
		const int32 Num = Bytes.Num();
		std::u16string Out;
		Out.reserve(size_t((Num + 2) / 3 * 4));
		for (int32 Index = 0; Index < Num; Index += 3)
		{
			const uint32 B0 = Bytes[Index];
			// Bytes past the end count as zero bits; the characters that would hold nothing else
			// are written as '=' below.
			const uint32 B1 = Index + 1 < Num ? Bytes[Index + 1] : 0u;
			const uint32 B2 = Index + 2 < Num ? Bytes[Index + 2] : 0u;
			const uint32 Triple = (B0 << 16) | (B1 << 8) | B2;
			Out.push_back(char16_t(GBase64Alphabet[(Triple >> 18) & 63]));
			Out.push_back(char16_t(GBase64Alphabet[(Triple >> 12) & 63]));
			Out.push_back(Index + 1 < Num ? char16_t(GBase64Alphabet[(Triple >> 6) & 63]) : u'=');
			Out.push_back(Index + 2 < Num ? char16_t(GBase64Alphabet[Triple & 63]) : u'=');
		}
		return FString(Out.c_str());
	}

	// Strict: blanks and line breaks are rejected, and empty text succeeds with no bytes. After a
	// failure OutBytes can still hold the groups decoded so far, so callers must go by the return
	// value.
	bool DecodeBase64(const FString& Text, TArray<uint8>& OutBytes)
	{
		OutBytes.Reset();
		const int32 Len = Text.Len();
		if (Len % 4 != 0)
		{
			return false;
		}
		OutBytes.Reserve(Len / 4 * 3);
		const TCHAR* Chars = *Text;
		for (int32 Index = 0; Index < Len; Index += 4)
		{
			int32 Values[4];
			int32 Padding = 0;
			for (int32 Part = 0; Part < 4; ++Part)
			{
				const TCHAR C = Chars[Index + Part];
				// Padding counts only in the last two places of the last group. Anywhere else '='
				// falls through to Base64Value and fails.
				if (C == '=' && Index + 4 == Len && Part >= 2)
				{
					Values[Part] = 0;
					++Padding;
					continue;
				}
				Values[Part] = Base64Value(C);
				// The Padding test rejects a character after padding, as in "TQ=A".
				if (Values[Part] < 0 || Padding > 0)
				{
					return false;
				}
			}
			const uint32 Triple = (uint32(Values[0]) << 18) | (uint32(Values[1]) << 12) | (uint32(Values[2]) << 6) | uint32(Values[3]);
			OutBytes.Add(uint8(Triple >> 16));
			// Each '=' drops one byte: "TQ==" rebuilds 0x4D0000 and adds only 0x4D.
			if (Padding < 2) OutBytes.Add(uint8(Triple >> 8));
			if (Padding < 1) OutBytes.Add(uint8(Triple));
		}
		return true;
	}

	// Returns one colour per pixel in stored order. The array is empty when the source is invalid,
	// holds too few bytes or has a format without a case below.
	TArray<FLinearColor> DecodeSource(const UTexture& Texture)
	{
		const FTextureSource& Source = Texture.Source;
		const TArray<uint8> Bytes = Source.GetMipData();
		const int64 NumPixels = int64(Source.GetSizeX()) * Source.GetSizeY();
		TArray<FLinearColor> Pixels;
		// The loop reads through a raw pointer, so the byte count is tested up front. Surplus
		// bytes are accepted and ignored.
		if (!Source.IsValid() || Bytes.Num() < NumPixels * FTextureSource::GetBytesPerPixel(Source.GetFormat()))
		{
			return Pixels;
		}
		const bool bSRGB = Texture.SRGB;
		// The elements start uninitialized, so every case has to write all four channels.
		Pixels.SetNumUninitialized(int32(NumPixels));
		const uint8* Data = Bytes.GetData();
		for (int64 Index = 0; Index < NumPixels; ++Index)
		{
			FLinearColor& Out = Pixels[int32(Index)];
			switch (Source.GetFormat())
			{
			case TSF_G8:
			{
				const float Gray = ColourChannel(Data[Index] / 255.0f, bSRGB);
				Out = FLinearColor(Gray, Gray, Gray, 1.0f);
				break;
			}
			case TSF_BGRA8:
			{
				const uint8* P = Data + Index * 4;
				// Bytes lie in the order B, G, R, A, hence the reversed indices. Alpha is never
				// sRGB encoded.
				Out = FLinearColor(ColourChannel(P[2] / 255.0f, bSRGB), ColourChannel(P[1] / 255.0f, bSRGB), ColourChannel(P[0] / 255.0f, bSRGB), P[3] / 255.0f);
				break;
			}
			case TSF_G16:
			{
				uint16 V;
				// Copied with memcpy because a byte array gives no promise of alignment for wider
				// types.
				std::memcpy(&V, Data + Index * 2, 2);
				const float Gray = ColourChannel(V / 65535.0f, bSRGB);
				Out = FLinearColor(Gray, Gray, Gray, 1.0f);
				break;
			}
			case TSF_RGBA16:
			{
				uint16 V[4];
				std::memcpy(V, Data + Index * 8, 8);
				Out = FLinearColor(ColourChannel(V[0] / 65535.0f, bSRGB), ColourChannel(V[1] / 65535.0f, bSRGB), ColourChannel(V[2] / 65535.0f, bSRGB), V[3] / 65535.0f);
				break;
			}
			case TSF_RGBA16F:
			{
				uint16 V[4];
				std::memcpy(V, Data + Index * 8, 8);
				Out = FLinearColor(HalfToFloat(V[0]), HalfToFloat(V[1]), HalfToFloat(V[2]), HalfToFloat(V[3]));
				break;
			}
			case TSF_R16F:
			{
				uint16 V;
				std::memcpy(&V, Data + Index * 2, 2);
				const float R = HalfToFloat(V);
				Out = FLinearColor(R, R, R, 1.0f);
				break;
			}
			case TSF_RGBA32F:
				// Fills R, G, B and A in one copy, relying on FLinearColor being four consecutive
				// floats.
				std::memcpy(&Out.R, Data + Index * 16, 16);
				break;
			case TSF_R32F:
			{
				float R;
				std::memcpy(&R, Data + Index * 4, 4);
				Out = FLinearColor(R, R, R, 1.0f);
				break;
			}
			default:
				Pixels.Reset();
				return Pixels;
			}
		}
		return Pixels;
	}

	// Encodes each channel and decodes it again. Colour channels the format lacks become 0, and a
	// missing alpha becomes 1.
	FLinearColor QuantizeToFormat(const FLinearColor& Color, ETextureRenderTargetFormat Format)
	{
		auto Unorm8 = [](float V) { return ToUnorm8(V) / 255.0f; };
		// Rounds in sRGB space, where the 256 stored levels are evenly spaced, and then returns to
		// linear.
		auto Srgb8 = [](float V) { return SRGBToLinear(ToUnorm8(LinearToSRGB(V)) / 255.0f); };
		auto Half = [](float V) { return HalfToFloat(FloatToHalf(V)); };
		auto Unorm10 = [](float V) { return float(std::lround(FMath::Clamp(V, 0.0f, 1.0f) * 1023.0f)) / 1023.0f; };
		switch (Format)
		{
		case RTF_R8: return FLinearColor(Unorm8(Color.R), 0.0f, 0.0f, 1.0f);
		case RTF_RG8: return FLinearColor(Unorm8(Color.R), Unorm8(Color.G), 0.0f, 1.0f);
		case RTF_RGBA8: return FLinearColor(Unorm8(Color.R), Unorm8(Color.G), Unorm8(Color.B), Unorm8(Color.A));
		case RTF_RGBA8_SRGB: return FLinearColor(Srgb8(Color.R), Srgb8(Color.G), Srgb8(Color.B), Unorm8(Color.A));
		case RTF_R16f: return FLinearColor(Half(Color.R), 0.0f, 0.0f, 1.0f);
		case RTF_RG16f: return FLinearColor(Half(Color.R), Half(Color.G), 0.0f, 1.0f);
		case RTF_RGBA16f: return FLinearColor(Half(Color.R), Half(Color.G), Half(Color.B), Half(Color.A));
		case RTF_R32f: return FLinearColor(Color.R, 0.0f, 0.0f, 1.0f);
		case RTF_RG32f: return FLinearColor(Color.R, Color.G, 0.0f, 1.0f);
		// Two alpha bits leave the levels 0, 1/3, 2/3 and 1: an alpha of 0.4 scales to 1.2, rounds
		// to 1 and gives 1/3.
		case RTF_RGB10A2: return FLinearColor(Unorm10(Color.R), Unorm10(Color.G), Unorm10(Color.B), float(std::lround(FMath::Clamp(Color.A, 0.0f, 1.0f) * 3.0f)) / 3.0f);
		default: return Color;
		}
	}

	// Two-channel targets widen to a four-channel layout, and 10-bit colour goes to 16 bits to
	// keep its precision. TSF_Invalid tells UpdateTexture to refuse the copy.
	ETextureSourceFormat SourceFormatForTarget(ETextureRenderTargetFormat Format)
	{
		switch (Format)
		{
		case RTF_R8: return TSF_G8;
		case RTF_RG8:
		case RTF_RGBA8:
		case RTF_RGBA8_SRGB: return TSF_BGRA8;
		case RTF_R16f: return TSF_R16F;
		case RTF_RG16f:
		case RTF_RGBA16f: return TSF_RGBA16F;
		case RTF_R32f: return TSF_R32F;
		case RTF_RG32f:
		case RTF_RGBA32f: return TSF_RGBA32F;
		case RTF_RGB10A2: return TSF_RGBA16;
		default: return TSF_Invalid;
		}
	}

	// The inverse of DecodeSource for these formats. bSRGB affects only the colour channels of the
	// 8-bit formats; 16-bit integer, float and alpha values are written as they are given.
	TArray<uint8> EncodeForSource(const TArray<FLinearColor>& Pixels, ETextureSourceFormat Format, bool bSRGB)
	{
		auto Colour8 = [bSRGB](float V) { return ToUnorm8(bSRGB ? LinearToSRGB(V) : V); };
		const int32 BytesPerPixel = FTextureSource::GetBytesPerPixel(Format);
		TArray<uint8> Bytes;
		// Zeroing means that a format without a case below yields zero bytes and not random ones.
		Bytes.SetNumZeroed(Pixels.Num() * BytesPerPixel);
		uint8* Data = Bytes.GetData();
		for (int32 Index = 0; Index < Pixels.Num(); ++Index)
		{
			const FLinearColor& C = Pixels[Index];
			uint8* P = Data + int64(Index) * BytesPerPixel;
			switch (Format)
			{
			// Single-channel formats keep red and drop the other channels.
			case TSF_G8: P[0] = Colour8(C.R); break;
			case TSF_BGRA8: P[0] = Colour8(C.B); P[1] = Colour8(C.G); P[2] = Colour8(C.R); P[3] = ToUnorm8(C.A); break;
			case TSF_R16F: { const uint16 V = FloatToHalf(C.R); std::memcpy(P, &V, 2); break; }
			case TSF_RGBA16F: { const uint16 V[4] = { FloatToHalf(C.R), FloatToHalf(C.G), FloatToHalf(C.B), FloatToHalf(C.A) }; std::memcpy(P, V, 8); break; }
			case TSF_R32F: std::memcpy(P, &C.R, 4); break;
			case TSF_RGBA32F: std::memcpy(P, &C.R, 16); break;
			case TSF_RGBA16: { const uint16 V[4] = { ToUnorm16(C.R), ToUnorm16(C.G), ToUnorm16(C.B), ToUnorm16(C.A) }; std::memcpy(P, V, 8); break; }
			default: break;
			}
		}
		return Bytes;
	}
}
