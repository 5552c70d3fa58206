// Copyright 青石鹤. All Rights Reserved.

#pragma once

// In-place resize: each selected 2D texture is drawn stretched onto a render target of the new
// size, copied back into the same asset, given back its settings and saved.

#include "TexModule.h"

#include <array>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace ZelTex
{
	/** The settings read before the copy and written back after it, in this order. */
	inline constexpr std::array<const char*, 16> Texture2DProperties = {
		"srgb", "composite_texture_mode", "mip_gen_settings", "lod_group", "filter", "flip_green_channel",
		"adjust_brightness", "adjust_brightness_curve", "adjust_hue", "adjust_rgb_curve", "adjust_saturation",
		"address_x", "address_y", "compression_no_alpha", "compression_settings", "use_legacy_gamma"};

	/** Compression settings of float (HDR) sources. */
	inline bool HasFloatCompression(const py::object& Ue, const py::object& Texture)
	{
		const py::object Setting = Texture.attr("get_editor_property")("compression_settings");
		const py::object Settings = Ue.attr("TextureCompressionSettings");
		for (const char* Name : {"TC_HDR", "TC_HDR_COMPRESSED", "TC_HALF_FLOAT", "TC_SINGLE_FLOAT", "TC_HDR_F32"})
		{
			if (Setting.equal(Settings.attr(Name)))
			{
				return true;
			}
		}
		return false;
	}

	/**
	 * The pixels of the texture's source art: its imported size as the asset registry records it
	 * ("Dimensions", "WxH"), which build settings such as Maximum Texture Size and LOD bias leave
	 * alone. 0 when the tag is missing or malformed.
	 */
	inline long long SourcePixels(const py::object& Ue, const py::object& Texture)
	{
		const py::object AssetData = Ue.attr("AssetRegistryHelpers").attr("create_asset_data")(Texture);
		const py::object Dimensions = AssetData.attr("get_tag_value")("Dimensions");
		if (Dimensions.is_none())
		{
			return 0;
		}
		const std::string Text = py::str(Dimensions);
		const size_t Cross = Text.find('x');
		if (Cross == std::string::npos)
		{
			return 0;
		}
		try
		{
			return std::stoll(Text.substr(0, Cross)) * std::stoll(Text.substr(Cross + 1));
		}
		catch (const std::exception&)
		{
			return 0;
		}
	}

	/**
	 * A render-target format that holds the source's precision, from the bytes a source pixel
	 * takes: 8-bit sources keep the 8-bit formats (sRGB or linear as the texture samples),
	 * half-float sources a half-float target, 16-bit integer and 32-bit float sources a 32-bit
	 * float one.
	 */
	inline py::object TargetFormatFor(const py::object& Ue, const py::object& Texture, bool bSRGB)
	{
		const py::object Formats = Ue.attr("TextureRenderTargetFormat");
		const py::tuple Sizes = Texture.attr("blueprint_get_texture_source_disk_and_memory_size")();
		const long long MemorySize = Sizes[1].cast<long long>();
		const long long Pixels = SourcePixels(Ue, Texture);
		const long long BytesPerPixel = Pixels > 0 ? MemorySize / Pixels : 0;
		const bool bFloat = HasFloatCompression(Ue, Texture);
		if (BytesPerPixel == 16 || (BytesPerPixel == 4 && bFloat) || ((BytesPerPixel == 2 || BytesPerPixel == 8) && !bFloat))
		{
			return Formats.attr("RTF_RGBA32F");
		}
		if (BytesPerPixel == 2 || BytesPerPixel == 8)
		{
			return Formats.attr("RTF_RGBA16F");
		}
		return Formats.attr(bSRGB ? "RTF_RGBA8_SRGB" : "RTF_RGBA8");
	}

	inline void ReduceTexture(const py::object& NewTexSizeX, const py::object& NewTexSizeY)
	{
		const py::object Ue = Unreal();
		const py::object IsUdim = Global("isUdimTex");
		const py::object Texture2D = Ue.attr("Texture2D");
		const py::object System = Global("editor_System");
		const py::object World = Global("editor_world");
		const py::object Render = Global("editor_Render");
		const py::object EditorAsset = Global("editor_asset");
		const py::object SelectedAssets = Global("editor_util").attr("get_selected_assets")();
		for (const py::handle Item : SelectedAssets)
		{
			const py::object Asset = py::reinterpret_borrow<py::object>(Item);
			// A UDIM texture is skipped; the rest of the selection is still resized.
			if (py::bool_(IsUdim(Asset)))
			{
				Print(py::str(Asset.attr("get_path_name")()) + py::str("是多象限uv暂不支持，跳过"));
				continue;
			}
			if (!IsInstance(Asset, Texture2D))
			{
				Print(py::str(Asset.attr("get_path_name")()) + py::str("不是Texture2D 已经忽略"));
				continue;
			}
			System.attr("transact_object")(Asset);

			const bool bSRGB = py::bool_(Asset.attr("get_editor_property")("srgb"));
			const py::object TargetFormat = TargetFormatFor(Ue, Asset, bSRGB);
			const py::object RenderTarget = Render.attr("create_render_target2d")(
				World, NewTexSizeX, NewTexSizeY, TargetFormat, Ue.attr("LinearColor")(1, 1, 1, 1), true, true);

			std::vector<std::pair<const char*, py::object>> RenderTargetSes;
			for (const char* Name : Texture2DProperties)
			{
				RenderTargetSes.emplace_back(Name, Asset.attr("get_editor_property")(Name));
			}

			const py::tuple Begun = Render.attr("begin_draw_canvas_to_render_target")(World, RenderTarget);
			const py::object Canvas = Begun[0];
			const py::object Size = Begun[1];
			const py::object Context = Begun[2];
			// Opaque: the texture's own alpha reaches the target instead of being blended away.
			Canvas.attr("draw_texture")(Asset, Ue.attr("Vector2D")(0, 0), Size, Ue.attr("Vector2D")(0, 0), Ue.attr("Vector2D")(1, 1),
				Ue.attr("LinearColor")(1, 1, 1, 1), Ue.attr("BlendMode").attr("BLEND_OPAQUE"), 0.0, Ue.attr("Vector2D")(0.5, 0.5));
			Render.attr("end_draw_canvas_to_render_target")(World, Context);
			Render.attr("convert_render_target_to_texture2d_editor_only")(World, RenderTarget, Asset);

			for (const auto& [Name, Value] : RenderTargetSes)
			{
				try
				{
					Asset.attr("set_editor_property")(Name, Value);
				}
				catch (py::error_already_set&)
				{
					Print("gaga");
				}
			}
			const py::object AssetPath = Asset.attr("get_path_name")();
			EditorAsset.attr("save_asset")(AssetPath, false);
		}
	}
}
