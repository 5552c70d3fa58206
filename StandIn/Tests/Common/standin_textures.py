"""Texture package files for tests: writes a Texture2D (or another texture class) with real source
pixels in the stand-in's package text form, and reads the pixels of a saved one back."""

import base64
import re
import struct
from pathlib import Path

BYTES_PER_PIXEL = {"TSF_G8": 1, "TSF_BGRA8": 4, "TSF_G16": 2, "TSF_RGBA16": 8, "TSF_RGBA16F": 8,
                   "TSF_R16F": 2, "TSF_RGBA32F": 16, "TSF_R32F": 4}
_PACKING = {"TSF_G8": "B", "TSF_BGRA8": "BBBB", "TSF_G16": "H", "TSF_RGBA16": "HHHH", "TSF_RGBA16F": "eeee",
            "TSF_R16F": "e", "TSF_RGBA32F": "ffff", "TSF_R32F": "f"}


def pack_pixels(pixels, source_format):
    """Rows of pixel tuples (top row first) as source bytes; BGRA8 tuples are (B, G, R, A)."""
    code = "<" + _PACKING[source_format]
    return b"".join(struct.pack(code, *(p if isinstance(p, tuple) else (p,))) for row in pixels for p in row)


def unpack_pixels(data, width, height, source_format):
    code = "<" + _PACKING[source_format]
    size = struct.calcsize(code)
    values = [struct.unpack_from(code, data, i * size) for i in range(width * height)]
    return [values[y * width:(y + 1) * width] for y in range(height)]


def write_texture(content_dir: Path, package_path: str, pixels, source_format="TSF_BGRA8",
                  class_path="/Script/Engine.Texture2D", properties=(), source_files=(), size=None):
    """Writes /Game/... package_path as a texture of the given rows of pixels (or of raw source
    bytes, with size=(width, height)); returns the object path."""
    assert package_path.startswith("/Game/")
    name = package_path.rsplit("/", 1)[1]
    if size is not None:
        width, height = size
        raw = bytes(pixels)
    else:
        height = len(pixels)
        width = len(pixels[0]) if height else 0
        raw = pack_pixels(pixels, source_format)
    data = base64.b64encode(raw).decode("ascii")
    filename = content_dir / (package_path[len("/Game/"):] + ".uasset")
    filename.parent.mkdir(parents=True, exist_ok=True)
    lines = ["StandInPackage 1", f"Package={package_path}", "PackageFlags=0",
             f"Begin Object Class={class_path} Name={name} Flags=Public|Standalone|Transactional"]
    if width and height:
        lines.append(f'\tSource=(SizeX={width},SizeY={height},NumSlices=1,NumMips=1,Format={source_format},BulkData="{data}")')
    lines += [f"\t{key}={value}" for key, value in properties]
    lines.append(f"\tAssetImportData=${{Package}}.{name}:AssetImportData")
    lines.append("End Object")
    files = ",".join(f'(RelativeFilename="{f}")' for f in source_files)
    lines += [f"Begin Object Class=/Script/Engine.AssetImportData Name=AssetImportData Outer={name} Flags=Transactional",
              f"\tSourceData=(SourceFiles=({files}))", "End Object"]
    filename.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return f"{package_path}.{name}"


def read_texture_source(filename: Path):
    """(width, height, format, raw bytes) of the texture source in a saved package file."""
    text = filename.read_text(encoding="utf-8")
    match = re.search(r'Source=\(SizeX=(\d+),SizeY=(\d+),NumSlices=\d+,NumMips=\d+,Format=(\w+),BulkData="([^"]*)"\)', text)
    assert match, "no texture source in " + str(filename)
    width, height, source_format, data = match.groups()
    return int(width), int(height), source_format, base64.b64decode(data)
