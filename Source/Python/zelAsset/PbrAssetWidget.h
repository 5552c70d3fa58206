// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The two functions behind the PBR asset widget: opening the widget in a tab, and the list file
// zelAsset.json of the mesh (FBX) or, failing those, texture (PNG) files of a folder.

#include "PythonCalls.h"

namespace ZelAsset
{
	inline void OpenPbrAssetWidget()
	{
		const py::object Unreal = ThisModule().attr("unreal");
		const py::object WidgetAsset = Unreal.attr("EditorAssetLibrary").attr("load_asset")("/zelToolsUe/UI/AssetDialog/CreatPbrMaxAsset");
		Unreal.attr("EditorUtilitySubsystem")().attr("spawn_and_register_tab")(WidgetAsset);
	}

	inline void RefreshTargetAssetList(const py::object& TargetAssetPath)
	{
		const py::module_ Module = ThisModule();
		const py::object Os = Module.attr("os");
		const py::object OsPath = Os.attr("path");
		const py::object ListPath = OsPath.attr("join")(OsPath.attr("dirname")(OsPath.attr("abspath")(Module.attr("__file__"))), "zelAsset.json");

		bool bMeshes = false;
		py::list Textures;
		py::list Meshes;
		for (const py::handle Name : Os.attr("listdir")(TargetAssetPath))
		{
			if (Name.attr("endswith")(".fbx").cast<bool>())
			{
				bMeshes = true;
				Meshes.append(Name);
			}
			else if (Name.attr("endswith")(".png").cast<bool>())
			{
				Textures.append(Name);
			}
		}

		py::dict Listing;
		Listing["AssetList"] = bMeshes ? Meshes : Textures;
		py::object File = py::module_::import("builtins").attr("open")(ListPath, "w");
		try
		{
			Module.attr("json").attr("dump")(Listing, File, py::arg("indent") = 4);
		}
		catch (...)
		{
			File.attr("close")();
			throw;
		}
		File.attr("close")();
	}
}
