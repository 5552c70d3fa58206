// Copyright 青石鹤. All Rights Reserved.

#pragma once

// sRGB on or off by keywords in the texture's name; the "off" keywords win.

#include "TexModule.h"

#include <array>
#include <string_view>

namespace ZelTex
{
	/** Keywords that mark colour maps. */
	inline constexpr std::array<std::string_view, 7> OnRgbList = {
		"diffuse", "basecolor", "albedo", "emissive", "subsurface", "sss", "_color"};

	/** Keywords that mark data maps; " specular" begins with a blank, as it always has. */
	inline constexpr std::array<std::string_view, 18> OffRgbList = {
		"ordp", "_ao", "roughness", "mask", "orms", "arms", "metallic", "metalness", "roughness",
		"scatter", "cavity", "curvature", "displacement", "gloss", " specular", "bump", "opacity", "thickness"};

	template <size_t Count>
	bool NameHasKeyword(const py::str& LowerName, const std::array<std::string_view, Count>& Keywords)
	{
		for (const std::string_view Keyword : Keywords)
		{
			if (py::bool_(LowerName.attr("__contains__")(py::str(Keyword.data(), Keyword.size()))))
			{
				return true;
			}
		}
		return false;
	}

	inline void AutoOnOffRgba()
	{
		const py::object SelectedAssets = Global("editor_util").attr("get_selected_assets")();
		const py::object Texture2D = Unreal().attr("Texture2D");
		for (const py::handle Item : SelectedAssets)
		{
			const py::object Asset = py::reinterpret_borrow<py::object>(Item);
			if (!IsInstance(Asset, Texture2D))
			{
				continue;
			}
			const py::str TestText = py::str(Asset.attr("get_fname")()).attr("lower")();
			if (NameHasKeyword(TestText, OnRgbList) && !py::bool_(Asset.attr("get_editor_property")("srgb")))
			{
				Asset.attr("set_editor_property")("srgb", true);
			}
			if (NameHasKeyword(TestText, OffRgbList) && py::bool_(Asset.attr("get_editor_property")("srgb")))
			{
				Asset.attr("set_editor_property")("srgb", false);
			}
		}
	}
}
