// Brush shorthands for style sets. They call RootToContentDir, which the including file maps to its
// style set (#define RootToContentDir Style->RootToContentDir).
#pragma once

#include "Brushes/SlateBoxBrush.h"
#include "Brushes/SlateImageBrush.h"

#define IMAGE_BRUSH(RelativePath, ...) FSlateImageBrush(RootToContentDir(RelativePath, TEXT(".png")), __VA_ARGS__)
#define IMAGE_BRUSH_SVG(RelativePath, ...) FSlateVectorImageBrush(RootToContentDir(RelativePath, TEXT(".svg")), __VA_ARGS__)
#define BOX_BRUSH(RelativePath, ...) FSlateBoxBrush(RootToContentDir(RelativePath, TEXT(".png")), __VA_ARGS__)
