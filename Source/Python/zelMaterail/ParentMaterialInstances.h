// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Instances of the installed parent materials, made in the Content Browser's current folder.

#include "MatModule.h"

#include <array>
#include <string_view>

namespace ZelMat
{
	// Creates a material instance in the Content Browser's current folder from one of the
	// library's named parents. SourceShaderDict maps each name to an installed asset and a kind,
	// FindParent looks the name up, and the kind selects the asset class and factory.
	// CopyParentMaterialInstance needs the library folder to exist and otherwise offers to install
	// it. It then checks for a name clash, creates the instance, sets its parent and saves it.
	enum class EParentKind
	{
		Material,
		LayerBlend,
		Layer,
	};

	// The views point at string literals in the constant table, so entries own no memory and stay
	// valid for the whole run.
	struct FParentEntry
	{
		std::string_view Name;
		std::string_view ContentPath;
		EParentKind Kind;
	};

	/** The library's sixteen parents: name, installed content path, kind of instance. */
	inline constexpr std::array<FParentEntry, 16> SourceShaderDict = {{
		{"BaseShader_NoVT", "/Game/ZEL_Common/ParentMaterial/BaseShader_NoVT", EParentKind::Material},
		{"BaseShader_VT", "/Game/ZEL_Common/ParentMaterial/BaseShader_VT", EParentKind::Material},
		{"ColorGlass_simple", "/Game/ZEL_Common/ParentMaterial/ColorGlass_simple", EParentKind::Material},
		{"Glass_NoVT", "/Game/ZEL_Common/ParentMaterial/Glass_NoVT", EParentKind::Material},
		{"LeafShader_NoVT", "/Game/ZEL_Common/ParentMaterial/LeafShader_NoVT", EParentKind::Material},
		{"Reflection_Glass_M", "/Game/ZEL_Common/ParentMaterial/Reflection_Glass_M", EParentKind::Material},
		{"subsurfaceShader_NoVT", "/Game/ZEL_Common/ParentMaterial/subsurfaceShader_NoVT", EParentKind::Material},
		{"subsurfaceShader_VT", "/Game/ZEL_Common/ParentMaterial/subsurfaceShader_VT", EParentKind::Material},
		{"TranslucentShader_NoVT", "/Game/ZEL_Common/ParentMaterial/TranslucentShader_NoVT", EParentKind::Material},
		{"TranslucentShader_VT", "/Game/ZEL_Common/ParentMaterial/TranslucentShader_VT", EParentKind::Material},
		{"Layer_Materials", "/Game/ZEL_Common/ParentMaterial/Layer_Materials", EParentKind::Material},
		{"LayerBlend_RGB_CHANEL", "/Game/ZEL_Common/ParentMaterial/layerMatFun/LayerBlend_RGB_CHANEL", EParentKind::LayerBlend},
		{"layerMatFun_NoVT", "/Game/ZEL_Common/ParentMaterial/layerMatFun/layerMatFun_NoVT", EParentKind::Layer},
		{"layerMatFun_VT", "/Game/ZEL_Common/ParentMaterial/layerMatFun/layerMatFun_VT", EParentKind::Layer},
		{"DecalShader_NoVT", "/Game/ZEL_Common/ParentMaterial/DecalShader_NoVT", EParentKind::Material},
		{"DecalShader_VT", "/Game/ZEL_Common/ParentMaterial/DecalShader_VT", EParentKind::Material},
	}};

	/** The entry of a name (exact, case included), or null. */
	inline const FParentEntry* FindParent(const py::object& Name)
	{
		// A value that is not text gives null here instead of a failed cast.
		if (!py::isinstance<py::str>(Name))
		{
			return nullptr;
		}
		const std::string Text = Name.cast<std::string>();
		for (const FParentEntry& Entry : SourceShaderDict)
		{
			// The comparison is exact, so "BaseShader_VT" is found and "baseshader_vt" is not.
			if (Entry.Name == Text)
			{
				return &Entry;
			}
		}
		return nullptr;
	}

	inline py::object CopyParentMaterialInstance(const py::object& MaterialInstanceName)
	{
		const py::object Ue = Unreal();
		const py::object EditorAsset = Global("editor_asset");
		if (!py::bool_(EditorAsset.attr("does_directory_exist")("/Game/ZEL_Common/ParentMaterial/")))
		{
			const py::object Answer = ShowMessage(py::str("未检测到母材质"), py::str("未检测到母材质文件夹，是否执行 初始化母材质 操作"), "YES_NO", "WARNING");
			if (IsAnswer(Answer, "YES"))
			{
				Global("CopyParentMaterial")();
				return py::none();
			}
			return py::str("取消创建材质实例");
		}

		const py::object TargetPath = Ue.attr("EditorUtilityLibrary").attr("get_current_content_browser_path")();
		const py::object TargetAssetName = PyAdd(MaterialInstanceName, py::str("Instance"));
		py::list AssetNames;
		for (const py::handle Asset : Ue.attr("EditorAssetLibrary").attr("list_assets")(TargetPath, false, false))
		{
			AssetNames.append(Ue.attr("Paths").attr("get_base_filename")(Asset));
		}

		const FParentEntry* Parent = FindParent(MaterialInstanceName);
		if (!Parent)
		{
			Ue.attr("log_error")("发现错误，没有检测到需要的母材质");
			return py::none();
		}
		py::object TargetAssetClass;
		py::object TargetAssetFactory;
		switch (Parent->Kind)
		{
		case EParentKind::Material:
			TargetAssetClass = Ue.attr("MaterialInstanceConstant");
			TargetAssetFactory = Ue.attr("MaterialInstanceConstantFactoryNew")();
			break;
		case EParentKind::LayerBlend:
			TargetAssetClass = Ue.attr("MaterialFunctionMaterialLayerBlendInstance");
			TargetAssetFactory = Ue.attr("MaterialFunctionMaterialLayerBlendInstanceFactory")();
			break;
		case EParentKind::Layer:
			TargetAssetClass = Ue.attr("MaterialFunctionMaterialLayerInstance");
			TargetAssetFactory = Ue.attr("MaterialFunctionMaterialLayerInstanceFactory")();
			break;
		}

		if (AssetNames.contains(TargetAssetName))
		{
			const py::object TargetAssetPath = PyAdd(PyAdd(TargetPath, py::str("/")), TargetAssetName);
			const py::object Answer = ShowMessage(py::str("名称冲突"), PyAdd(TargetAssetName, py::str("已经存在于当前文件夹内")), "OK", "ERROR");
			if (IsAnswer(Answer, "OK"))
			{
				py::list Paths;
				Paths.append(TargetAssetPath);
				EditorAsset.attr("sync_browser_to_objects")(Paths);
				return py::none();
			}
		}

		const py::object ParentMaterialInstance = Global("asset_tools").attr("create_asset")(
			py::arg("asset_name") = TargetAssetName, py::arg("package_path") = TargetPath,
			py::arg("asset_class") = TargetAssetClass, py::arg("factory") = TargetAssetFactory);
		const py::object ParentMaterialObject = Ue.attr("EditorAssetLibrary").attr("load_asset")(py::str(Parent->ContentPath.data(), Parent->ContentPath.size()));
		ParentMaterialInstance.attr("set_editor_property")("parent", ParentMaterialObject);
		if (Parent->Kind != EParentKind::Material)
		{
			// The parent property alone leaves a layer or layer blend instance without its base function.
			Ue.attr("ZelMaterialFunctionLibrary").attr("set_material_function_instance_parent")(ParentMaterialInstance, ParentMaterialObject);
		}
		Ue.attr("EditorAssetLibrary").attr("save_asset")(ParentMaterialInstance.attr("get_path_name")());
		return py::none();
	}

	// Uses a fixed name and the library folder, and only creates the asset: it neither sets a
	// parent nor saves, unlike CopyParentMaterialInstance.
	inline void CreateParentMaterialInstance()
	{
		const py::object Ue = Unreal();
		Global("asset_tools").attr("create_asset")("ParentMaterialInstance", "/Game/ZEL_Common/ParentMaterial",
			Ue.attr("MaterialInstanceConstant"), Ue.attr("MaterialInstanceConstantFactoryNew")());
	}
}
