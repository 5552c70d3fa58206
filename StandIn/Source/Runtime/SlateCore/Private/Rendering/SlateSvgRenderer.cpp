/*
 * Turns a window's draw elements into an SVG document and, if asked, into a PNG through the
 * external rsvg-convert program. RenderToSvg walks the element list once and appends the markup
 * that DrawBox, DrawText or DrawLines returns for each element. Those helpers share the small
 * formatters for numbers, colours, escaping and Base64, so the output stays valid XML. RenderToPng
 * writes that SVG to a temporary file, runs the converter on it and reports failures as text.
 */
#include "Rendering/SlateSvgRenderer.h"

#include "Fonts/FontMeasure.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Rendering/DrawElements.h"

const TCHAR* const FSlateSvgRenderer::FontFamilies = TEXT("Roboto, 'WenQuanYi Micro Hei', sans-serif");

namespace
{
	// Formats with at most two decimals and no trailing zeros: 12.50 gives "12.5" and 100.00 gives
	// "100".
	FString Number(double Value)
	{
		FString Text = FString::Printf(TEXT("%.2f"), Value);
		// The decimal point ends this loop, so zeros of the whole part survive: "100.00" is cut to
		// "100." and no further.
		while (Text.EndsWith(TEXT("0")))
		{
			Text.LeftChopInline(1);
		}
		if (Text.EndsWith(TEXT(".")))
		{
			Text.LeftChopInline(1);
		}
		// Small negative values round to "-0.00", which the steps above cut to "-0".
		return Text == TEXT("-0") ? FString(TEXT("0")) : Text;
	}

	// Works character by character on the source, so the ampersand of an entity just written is
	// not escaped a second time.
	FString EscapeXml(const FString& Text)
	{
		FString Escaped;
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			switch (Text[Index])
			{
			case TEXT('&'): Escaped += TEXT("&amp;"); break;
			case TEXT('<'): Escaped += TEXT("&lt;"); break;
			case TEXT('>'): Escaped += TEXT("&gt;"); break;
			case TEXT('"'): Escaped += TEXT("&quot;"); break;
			default: Escaped.AppendChar(Text[Index]); break;
			}
		}
		return Escaped;
	}

	/** fill or stroke colour and opacity, in sRGB. */
	FString Paint(const TCHAR* Attribute, const FLinearColor& Color, float Opacity)
	{
		// Alpha is forced to 1 here because transparency goes into the separate opacity attribute.
		// Clamping comes before the conversion, so that colours brighter than 1 stay within two
		// hex digits per channel.
		const FColor SRGB = FLinearColor(Color.R, Color.G, Color.B, 1.0f).GetClamped().ToFColorSRGB();
		return FString::Printf(TEXT("%s=\"#%02X%02X%02X\" %s-opacity=\"%s\""), Attribute, SRGB.R, SRGB.G, SRGB.B, Attribute, *Number(FMath::Clamp(Opacity, 0.0f, 1.0f)));
	}

	// Encodes three bytes as four characters and pads the last group with '='. The single byte
	// 0x4D becomes the chunk 0x4D0000, whose first two six-bit groups are 19 and 16, giving
	// "TQ==".
	FString Base64(const TArray<uint8>& Bytes)
	{
		static const char* Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
		FString Encoded;
		for (int32 Index = 0; Index < Bytes.Num(); Index += 3)
		{
			// Bytes past the end count as zero, which keeps the last group readable without
			// running off the array.
			const uint32 Chunk = (uint32(Bytes[Index]) << 16) | (Index + 1 < Bytes.Num() ? uint32(Bytes[Index + 1]) << 8 : 0u) | (Index + 2 < Bytes.Num() ? uint32(Bytes[Index + 2]) : 0u);
			Encoded.AppendChar(TCHAR(Alphabet[(Chunk >> 18) & 63]));
			Encoded.AppendChar(TCHAR(Alphabet[(Chunk >> 12) & 63]));
			Encoded.AppendChar(Index + 1 < Bytes.Num() ? TCHAR(Alphabet[(Chunk >> 6) & 63]) : TEXT('='));
			Encoded.AppendChar(Index + 2 < Bytes.Num() ? TCHAR(Alphabet[Chunk & 63]) : TEXT('='));
		}
		return Encoded;
	}

	FString Rectangle(const FPaintGeometry& Geometry)
	{
		return FString::Printf(TEXT("x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\""), *Number(Geometry.DrawPosition.X), *Number(Geometry.DrawPosition.Y),
			*Number(Geometry.DrawSize.X), *Number(Geometry.DrawSize.Y));
	}

	// Chooses one of three forms: a filled rectangle for a brush without a resource, an embedded
	// image for a readable PNG or SVG file, and a faint outlined rectangle for anything else.
	FString DrawBox(const FSlateDrawElement& Element, float Opacity)
	{
		const FSlateBrush& Brush = Element.GetBrush();
		const FString Resource = Brush.GetResourceName().IsNone() ? FString() : Brush.GetResourceName().ToString();
		if (Resource.IsEmpty())
		{
			return FString::Printf(TEXT("<rect %s %s/>\n"), *Rectangle(Element.GetPaintGeometry()), *Paint(TEXT("fill"), Element.GetTint(), Opacity));
		}
		// The extension is lowered first so that "PNG" is accepted as well. It also decides the
		// MIME type below.
		const FString Extension = FPaths::GetExtension(Resource).ToLower();
		TArray<uint8> Bytes;
		if ((Extension == TEXT("png") || Extension == TEXT("svg")) && FFileHelper::LoadFileToArray(Bytes, *Resource))
		{
			const TCHAR* Mime = Extension == TEXT("png") ? TEXT("image/png") : TEXT("image/svg+xml");
			// The file's bytes are embedded as a data URI, so the SVG does not depend on the
			// image's path. Switching off preserveAspectRatio stretches the image to the element's
			// rectangle, whatever its own proportions.
			return FString::Printf(TEXT("<image %s preserveAspectRatio=\"none\" opacity=\"%s\" href=\"data:%s;base64,%s\"/>\n"),
				*Rectangle(Element.GetPaintGeometry()), *Number(Opacity), Mime, *Base64(Bytes));
		}
		// The placeholder keeps the element's place and tint visible. With an opacity of 0.8 the
		// fill gets 0.2 and the outline 0.4.
		return FString::Printf(TEXT("<rect %s %s %s stroke-width=\"1\"/>\n"), *Rectangle(Element.GetPaintGeometry()),
			*Paint(TEXT("fill"), Element.GetTint(), Opacity * 0.25f), *Paint(TEXT("stroke"), Element.GetTint(), Opacity * 0.5f));
	}

	// Writes one text element per line, since SVG text does not break at newlines by itself.
	FString DrawText(const FSlateDrawElement& Element, float Opacity)
	{
		const FSlateFontInfo& Font = Element.GetFontInfo();
		const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
		const FString Typeface = Font.TypefaceFontName.ToString();
		// Weight and slant are read from the typeface name, so "Bold Italic" sets both. The
		// attributes begin with a space, because the format string below puts none before them.
		const FString Weight = Typeface.Contains(TEXT("Bold")) ? TEXT(" font-weight=\"bold\"") : TEXT("");
		const FString Style = Typeface.Contains(TEXT("Italic")) ? TEXT(" font-style=\"italic\"") : TEXT("");
		const FVector2D Position = Element.GetPaintGeometry().DrawPosition;
		const float Scale = Element.GetPaintGeometry().DrawScale;
		const float LineHeight = Measure->GetLineHeight(Font, Scale);
		FString Out;
		TArray<FString> Lines;
		// Empty lines are kept in the array, because Index decides the vertical position. Dropping
		// them would move the following lines up.
		Element.GetText().ParseIntoArray(Lines, TEXT("\n"), false);
		for (int32 Index = 0; Index < Lines.Num(); ++Index)
		{
			const double Width = Measure->Measure(Lines[Index], Font, Scale).X;
			// Skipped lines still take up their height, as Index goes on counting.
			if (Lines[Index].IsEmpty() || Width <= 0.0)
			{
				continue;
			}
			// SVG places text by its baseline, hence the baseline offset on top of the line's
			// position. With a top of 10 and a line height of 16, the third line has its top at
			// 42. textLength makes the converter fit the glyphs to the measured width even if its
			// font differs, and xml:space keeps runs of spaces.
			Out += FString::Printf(TEXT("<text x=\"%s\" y=\"%s\" font-family=\"%s\" font-size=\"%s\"%s%s %s textLength=\"%s\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\">%s</text>\n"),
				*Number(Position.X), *Number(Position.Y + LineHeight * Index + Measure->GetBaselineFromTop(Font, Scale)), FSlateSvgRenderer::FontFamilies,
				*Number(FSlateFontMeasure::GetEmSize(Font, Scale)), *Weight, *Style, *Paint(TEXT("fill"), Element.GetTint(), Opacity), *Number(Width), *EscapeXml(Lines[Index]));
		}
		return Out;
	}

	FString DrawLines(const FSlateDrawElement& Element, float Opacity)
	{
		FString Points;
		const FPaintGeometry& Geometry = Element.GetPaintGeometry();
		for (const FVector2D& Point : Element.GetPoints())
		{
			// Points are relative to the element and unscaled. With a position of (100, 50) and a
			// scale of 2, the point (10, 5) lands on (120, 60).
			const FVector2D At = Geometry.DrawPosition + Point * double(Geometry.DrawScale);
			Points += FString::Printf(TEXT("%s%s,%s"), Points.IsEmpty() ? TEXT("") : TEXT(" "), *Number(At.X), *Number(At.Y));
		}
		return FString::Printf(TEXT("<polyline points=\"%s\" fill=\"none\" %s stroke-width=\"%s\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"),
			*Points, *Paint(TEXT("stroke"), Element.GetTint(), Opacity), *Number(Element.GetThickness()));
	}
}

FString FSlateSvgRenderer::RenderToSvg(const FSlateWindowElementList& ElementList)
{
	// Rounded up so that a fractional size loses no edge: a width of 800.5 becomes 801.
	const FVector2D Size(FMath::CeilToDouble(ElementList.GetWindowSize().X), FMath::CeilToDouble(ElementList.GetWindowSize().Y));
	FString Svg = FString::Printf(TEXT("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%s\" height=\"%s\" viewBox=\"0 0 %s %s\">\n"),
		*Number(Size.X), *Number(Size.Y), *Number(Size.X), *Number(Size.Y));
	// SVG paints later elements over earlier ones, so the order of the list decides what ends up
	// on top.
	for (const FSlateDrawElement& Element : ElementList.GetDrawElements())
	{
		const bool bDisabled = EnumHasAnyFlags(Element.GetDrawEffects(), ESlateDrawEffect::DisabledEffect);
		// Disabled elements are drawn at half strength: a tint alpha of 0.8 becomes 0.4. The
		// helpers take this value instead of reading the tint's alpha themselves.
		const float Opacity = Element.GetTint().A * (bDisabled ? 0.5f : 1.0f);
		switch (Element.GetElementType())
		{
		case EElementType::ET_Box: Svg += DrawBox(Element, Opacity); break;
		case EElementType::ET_Text: Svg += DrawText(Element, Opacity); break;
		case EElementType::ET_Lines: Svg += DrawLines(Element, Opacity); break;
		}
	}
	return Svg + TEXT("</svg>\n");
}

// Returns true only if the converter ran, returned 0 and the PNG exists. OutError may be null, and
// it is left untouched on success.
bool FSlateSvgRenderer::RenderToPng(const FSlateWindowElementList& ElementList, const FString& PngFilename, FString* OutError)
{
	static int32 Counter = 0;
	// The process id separates programs running at the same time, and the counter separates calls
	// within one process.
	const FString SvgFilename = FString::Printf(TEXT("%sSlateWindow-%u-%d.svg"), FPlatformProcess::UserTempDir(), FPlatformProcess::GetCurrentProcessId(), ++Counter);
	const auto Fail = [OutError](const FString& Reason)
	{
		if (OutError)
		{
			*OutError = Reason;
		}
		return false;
	};
	// The SVG has no XML declaration, and XML without one is read as UTF-8, so the encoding is
	// forced here.
	if (!FFileHelper::SaveStringToFile(RenderToSvg(ElementList), *SvgFilename, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM))
	{
		return Fail(FString::Printf(TEXT("could not write %s"), *SvgFilename));
	}
	int32 ReturnCode = -1;
	FString StdErr;
	const bool bStarted = FPlatformProcess::ExecProcess(TEXT("rsvg-convert"), *FString::Printf(TEXT("-o \"%s\" \"%s\""), *PngFilename, *SvgFilename), &ReturnCode, nullptr, &StdErr);
	// Deleted before the results are checked, so that the failing paths below leave no temporary
	// file behind either.
	IFileManager::Get().Delete(*SvgFilename);
	if (!bStarted)
	{
		return Fail(TEXT("rsvg-convert could not be started (install librsvg2-bin)"));
	}
	// An exit code of 0 alone is not enough, as the caller relies on the file being there.
	if (ReturnCode != 0 || !FPaths::FileExists(PngFilename))
	{
		return Fail(FString::Printf(TEXT("rsvg-convert failed (%d): %s"), ReturnCode, *StdErr.TrimEnd()));
	}
	return true;
}
