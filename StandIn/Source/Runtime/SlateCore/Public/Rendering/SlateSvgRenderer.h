// FSlateSvgRenderer: draws a window's draw elements as an SVG picture, and as a PNG through rsvg-convert.
//
// Elements are drawn in the order they were painted (parents before children, siblings in order).
//   Box    a brush without an image fills its rectangle with the element's colour; a brush whose image file
//          exists (PNG or SVG) shows that image; a brush whose image the stand-in does not have is drawn as a
//          film of its colour (a quarter of its opacity) with an outline (half of it)
//   Text   the font's em size (see Fonts/FontMeasure.h), in FontFamilies, stretched to the measured width so the
//          picture matches the layout; bold and italic from the typeface name
//   Lines  a polyline of the element's colour and thickness
// A disabled element is drawn at half opacity.
#pragma once

#include "CoreMinimal.h"

class FSlateWindowElementList;

class SLATECORE_API FSlateSvgRenderer
{
public:
	/** The font families text is drawn in: the UI font, then a CJK font for Chinese text. */
	static const TCHAR* const FontFamilies;

	/** The picture of one window's elements, the size of the window. */
	static FString RenderToSvg(const FSlateWindowElementList& ElementList);

	/** Writes the picture as a PNG file (through rsvg-convert); false with the reason when it could not. */
	static bool RenderToPng(const FSlateWindowElementList& ElementList, const FString& PngFilename, FString* OutError = nullptr);
};
