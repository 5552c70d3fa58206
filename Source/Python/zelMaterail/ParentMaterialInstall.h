// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Installs the plug-in's parent-material library into the project's ZEL_Common/ParentMaterial:
// copies the asset files, shows the folder, marks the installed files read-only and asks for a
// restart so that the editor loads them.

#include "MatModule.h"

namespace ZelMat
{
	/** Calls Each with the normalised path of every file at every depth under Root, top-down. */
	template <typename EachFile>
	void ForEveryInstalledFile(const py::object& Root, EachFile&& Each)
	{
		const py::object Os = Global("os");
		// os.walk yields a folder, its subfolder names and its file names. A Root that does not
		// exist yields nothing and raises nothing, so a first installation passes through without
		// work.
		for (const py::handle Entry : Os.attr("walk")(Root))
		{
			const py::tuple Walked = py::reinterpret_borrow<py::tuple>(Entry);
			for (const py::handle File : Walked[2])
			{
				Each(Os.attr("path").attr("normpath")(Os.attr("path").attr("join")(Walked[0], File)));
			}
		}
	}

	/** Copies the listed entries of Source that are regular files into Target, with their metadata. */
	inline void CopyRegularFiles(const py::object& Source, const py::object& Names, const py::object& Target)
	{
		const py::object Os = Global("os");
		for (const py::handle Name : Names)
		{
			const py::object Path = Os.attr("path").attr("join")(Source, Name);
			// The names come from listdir, which also returns subfolders such as layerMatFun.
			// copy2 cannot copy a folder, so these are left out.
			if (py::bool_(Os.attr("path").attr("isfile")(Path)))
			{
				// Target must already be a folder: copy2 then keeps the file name and replaces a
				// file of that name. Otherwise it would write a single file called Target.
				Global("shutil").attr("copy2")(Path, Target);
			}
		}
	}

	// A failure to change the read-only state is logged and the work goes on, while a failed copy
	// shows a dialog and ends the command before the folder is shown, locked or the restart asked
	// for.
	inline void CopyParentMaterial()
	{
		const py::object Ue = Unreal();
		const py::object Paths = Ue.attr("Paths");
		const py::object SourceFolder = Paths.attr("convert_relative_path_to_full")("/zelToolsUe/ParentMaterial");
		Print(SourceFolder);
		const py::str TargetFolder("/Game/ZEL_Common");
		Print(Paths.attr("convert_relative_path_to_full")(TargetFolder));

		const py::object Answer = ShowMessage(py::str("材质初始化"),
			py::str("初始化完成后，将会覆盖'/Game/ZEL_Common'所有内容，是否继续? 如果继续 请在初始化完成后保存所有资产"), "OK_CANCEL");
		if (!IsAnswer(Answer, "OK"))
		{
			Ue.attr("log")("取消初始化母材质");
			return;
		}

		const py::object Stat = Global("stat");
		const py::object Installed = Global("absTargetParentMaterialPath");
		try
		{
			// An earlier run left these files read-only, and copying over a read-only file fails,
			// so write permission has to come back before the copy.
			ForEveryInstalledFile(Installed, [&](const py::object& Path) {
				Print(Path);
				Print("yes");
				Global("os").attr("chmod")(Path, Stat.attr("S_IWRITE"));
			});
		}
		catch (py::error_already_set& Error)
		{
			if (!Error.matches(PyExc_Exception))
			{
				throw;
			}
			Ue.attr("log_error")(Concat(py::str("项目母材质解除只读时发生错误: "), py::str(Error.value())));
		}

		try
		{
			const py::object Os = Global("os");
			const py::object SourcePath = Global("sourceParentMaterialPath");
			const py::object SourceLayers = Concat(SourcePath, py::str("/layerMatFun"));
			// Both source folders are listed before anything is created, so a missing source
			// raises while the target is still unchanged.
			const py::object ParentMaterials = Os.attr("listdir")(SourcePath);
			const py::object LayerMatFuns = Os.attr("listdir")(SourceLayers);
			const py::object ProjectContent = Global("Absproject_dir");
			// Concat adds no separator, so Absproject_dir has to end with one.
			const py::object TargetMaterials = Concat(ProjectContent, py::str("ZEL_Common/ParentMaterial"));
			const py::object TargetLayers = Concat(ProjectContent, py::str("ZEL_Common/ParentMaterial/layerMatFun"));
			if (!py::bool_(Os.attr("path").attr("exists")(TargetLayers)))
			{
				// Creating the deeper folder also creates ZEL_Common and ParentMaterial when
				// missing, so both copies below have their target.
				Os.attr("makedirs")(TargetLayers);
			}
			CopyRegularFiles(SourcePath, ParentMaterials, TargetMaterials);
			CopyRegularFiles(SourceLayers, LayerMatFuns, TargetLayers);
		}
		catch (py::error_already_set& Error)
		{
			if (!Error.matches(PyExc_Exception))
			{
				throw;
			}
			ShowMessage(py::str("严重错误"), Concat(py::str("初始化母材质时发生错误: "), py::str(Error.value())), "OK");
			return;
		}

		py::list Folders;
		// The browser takes content paths, here "/Game/ZEL_Common/ParentMaterial", not the disk
		// paths used for copying.
		Folders.append(Concat(TargetFolder, py::str("/ParentMaterial")));
		Ue.attr("EditorUtilityLibrary").attr("sync_browser_to_folders")(Folders);

		try
		{
			// Locking has to follow the copy. The walk covers every file below the folder,
			// including ones that this run did not copy.
			ForEveryInstalledFile(Installed, [&](const py::object& Path) {
				Global("os").attr("chmod")(Path, Stat.attr("S_IREAD"));
				Print("设置成功");
			});
		}
		catch (py::error_already_set& Error)
		{
			if (!Error.matches(PyExc_Exception))
			{
				throw;
			}
			Ue.attr("log_error")(Concat(py::str("项目母材质设置为只读时发生错误: "), py::str(Error.value())));
		}

		Global("time").attr("sleep")(2);
		// ReStartProject shows its own confirmation; if the user cancels there, the installed
		// files stay in place.
		Global("zelEditor").attr("ReStartProject")();
	}
}
