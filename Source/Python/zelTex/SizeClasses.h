// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Selection by size class (virtual, power of two, other), by size range, and the UDIM test.

#include "TexModule.h"

namespace ZelTex
{
	/** A UDIM texture: a virtual-texture-streamed 2D texture imported from two or more source files. */
	inline bool IsUdimTex(const py::object& Asset)
	{
		// The order of the tests matters: virtual_texture_streaming and the import data are read
		// only once the asset is known to be a Texture2D.
		if (!IsInstance(Asset, "Texture2D"))
		{
			return false;
		}
		if (!py::bool_(Asset.attr("virtual_texture_streaming")))
		{
			return false;
		}
		const py::object ImportData = Asset.attr("get_editor_property")("asset_import_data");
		int UdimNum = 0;
		// The names are counted by iterating, and only their number matters: one source file gives
		// false, two give true.
		for (const py::handle Name : ImportData.attr("extract_filenames")())
		{
			(void)Name;
			++UdimNum;
		}
		return UdimNum > 1;
	}

	/** Whether the base-2 logarithm of a size has no fractional part (a size of 0 raises). */
	inline bool IsPowerOfTwoSide(const py::object& Size)
	{
		// 1024 gives 10.0 and passes; 1000 gives about 9.97 and fails.
		const py::object Log = Global("math").attr("log2")(Size);
		return py::bool_(Log.attr("is_integer")());
	}

	// Sorts the whole selection into three lists, then shows the one Shelf asks for: 0 virtual
	// textures, 1 both sides a power of two, 2 the rest. With another value the browser selection
	// stays as it is.
	inline void SelectPowTex(const py::object& Shelf)
	{
		const py::object SelectedAssets = Global("editor_util").attr("get_selected_assets")();
		py::object NotPow = NewPathArray();
		py::object IsPow = NewPathArray();
		py::object IsVt = NewPathArray();
		for (const py::handle Item : SelectedAssets)
		{
			const py::object Asset = py::reinterpret_borrow<py::object>(Item);
			const py::object Path = Asset.attr("get_path_name")();
			try
			{
				const py::object XSize = Asset.attr("blueprint_get_size_x")();
				const py::object YSize = Asset.attr("blueprint_get_size_y")();
				const bool bXValid = IsPowerOfTwoSide(XSize);
				const bool bYValid = IsPowerOfTwoSide(YSize);
				// Virtual textures are taken out first, so a 1024 x 1024 one lands in IsVt and not
				// in IsPow.
				if (py::bool_(Asset.attr("virtual_texture_streaming")))
				{
					IsVt.attr("append")(Path);
					Print(py::bool_(bXValid));
				}
				else if (bXValid && bYValid)
				{
					IsPow.attr("append")(Path);
				}
				else
				{
					NotPow.attr("append")(Path);
				}
			}
			catch (py::error_already_set& Error)
			{
				// An asset without the size methods, or with a size of 0, raises an ordinary
				// exception and is left out of all three lists while the loop goes on.
				if (!IsOrdinaryException(Error))
				{
					throw;
				}
			}
		}
		const py::object EditorAsset = Global("editor_asset");
		if (Shelf.equal(py::int_(0)))
		{
			EditorAsset.attr("sync_browser_to_objects")(IsVt);
		}
		else if (Shelf.equal(py::int_(1)))
		{
			EditorAsset.attr("sync_browser_to_objects")(IsPow);
		}
		else if (Shelf.equal(py::int_(2)))
		{
			EditorAsset.attr("sync_browser_to_objects")(NotPow);
		}
	}

	// Non-textures and UDIM textures are passed over. No error is caught here, so a limit that
	// cannot be compared with a number ends the call before the browser selection changes.
	inline void FilterTexBySize(const py::object& MinSize, const py::object& MaxSize)
	{
		const py::object SelectedAssets = Global("editor_util").attr("get_selected_assets")();
		py::object TargetTex = NewPathArray();
		for (const py::handle Item : SelectedAssets)
		{
			const py::object Asset = py::reinterpret_borrow<py::object>(Item);
			if (!IsInstance(Asset, "Texture2D") || py::bool_(Global("isUdimTex")(Asset)))
			{
				continue;
			}
			const py::object XSize = Asset.attr("blueprint_get_size_x")();
			const py::object YSize = Asset.attr("blueprint_get_size_y")();
			// One side within the limits is enough, and both limits are included: with 256 to
			// 1024, a 4096 x 512 texture matches through its height.
			const bool bMatch = (Compare(XSize, MinSize, Py_GE) && Compare(XSize, MaxSize, Py_LE))
				|| (Compare(YSize, MinSize, Py_GE) && Compare(YSize, MaxSize, Py_LE));
			if (bMatch)
			{
				TargetTex.attr("append")(Asset.attr("get_path_name")());
			}
		}
		Global("editor_asset").attr("sync_browser_to_objects")(TargetTex);
	}
}
