// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Selection by size class (virtual, power of two, other), by size range, and the UDIM test.

#include "TexModule.h"

namespace ZelTex
{
	/** A UDIM texture: a virtual-texture-streamed 2D texture imported from two or more source files. */
	inline bool IsUdimTex(const py::object& Asset)
	{
		if (!IsInstance(Asset, Unreal().attr("Texture2D")))
		{
			return false;
		}
		if (!py::bool_(Asset.attr("virtual_texture_streaming")))
		{
			return false;
		}
		const py::object ImportData = Asset.attr("get_editor_property")("asset_import_data");
		int UdimNum = 0;
		for (const py::handle Name : ImportData.attr("extract_filenames")())
		{
			(void)Name;
			++UdimNum;
		}
		return UdimNum > 1;
	}

	/** The attribute names the size loops use, made once per call. */
	struct FSizeNames
	{
		py::str GetPathName{"get_path_name"};
		py::str GetSizeX{"blueprint_get_size_x"};
		py::str GetSizeY{"blueprint_get_size_y"};
		py::str VirtualTextureStreaming{"virtual_texture_streaming"};
		py::str IsInteger{"is_integer"};
		py::str Append{"append"};
	};

	/** Whether the base-2 logarithm of a size has no fractional part (a size of 0 raises). */
	inline bool IsPowerOfTwoSide(const FSizeNames& Names, const py::object& Log2, const py::object& Size)
	{
		return IsTrue(CallMethod(CallOne(Log2, Size), Names.IsInteger));
	}

	inline void SelectPowTex(const py::object& Shelf)
	{
		const py::object Ue = Unreal();
		const py::object Log2 = Global("math").attr("log2");
		const py::object SelectedAssets = Global("editor_util").attr("get_selected_assets")();
		py::object NotPow = NewPathArray(Ue);
		py::object IsPow = NewPathArray(Ue);
		py::object IsVt = NewPathArray(Ue);
		const FSizeNames Names;
		for (const py::handle Asset : SelectedAssets)
		{
			const py::object Path = CallMethod(Asset, Names.GetPathName);
			try
			{
				const py::object XSize = CallMethod(Asset, Names.GetSizeX);
				const py::object YSize = CallMethod(Asset, Names.GetSizeY);
				const bool bXValid = IsPowerOfTwoSide(Names, Log2, XSize);
				const bool bYValid = IsPowerOfTwoSide(Names, Log2, YSize);
				if (IsTrue(GetAttr(Asset, Names.VirtualTextureStreaming)))
				{
					CallMethod(IsVt, Names.Append, Path);
					Print(py::bool_(bXValid));
				}
				else if (bXValid && bYValid)
				{
					CallMethod(IsPow, Names.Append, Path);
				}
				else
				{
					CallMethod(NotPow, Names.Append, Path);
				}
			}
			catch (py::error_already_set& Error)
			{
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

	inline void FilterTexBySize(const py::object& MinSize, const py::object& MaxSize)
	{
		const py::object Ue = Unreal();
		const py::object Texture2D = Ue.attr("Texture2D");
		const py::object IsUdim = Global("isUdimTex");
		const py::object SelectedAssets = Global("editor_util").attr("get_selected_assets")();
		py::object TargetTex = NewPathArray(Ue);
		const FSizeNames Names;
		for (const py::handle Asset : SelectedAssets)
		{
			if (!IsInstance(Asset, Texture2D) || IsTrue(CallOne(IsUdim, Asset)))
			{
				continue;
			}
			const py::object XSize = CallMethod(Asset, Names.GetSizeX);
			const py::object YSize = CallMethod(Asset, Names.GetSizeY);
			const bool bMatch = (Compare(XSize, MinSize, Py_GE) && Compare(XSize, MaxSize, Py_LE))
				|| (Compare(YSize, MinSize, Py_GE) && Compare(YSize, MaxSize, Py_LE));
			if (bMatch)
			{
				CallMethod(TargetTex, Names.Append, CallMethod(Asset, Names.GetPathName));
			}
		}
		Global("editor_asset").attr("sync_browser_to_objects")(TargetTex);
	}
}
