// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Copies the package files of the selected assets below a chosen folder, each at the place it has
// below its content root (the folder above the nearest folder named Content). The path rules take
// a path module (os.path for the running platform, ntpath for Windows) so they hold on both.

#include "PythonCalls.h"
#include "ZelFileCopy.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace ZelAsset
{
	/**
	 * The folder picker's answer in the platform's form: alternative separators turned into the
	 * separator, trailing separators removed. A root (a drive's "C:\", or "/") stays a root.
	 */
	inline py::object NormaliseChosenFolder(const py::object& Chosen, const py::object& PathModule)
	{
		if (!py::bool_(Chosen))
		{
			return py::str("");
		}
		const py::object Separator = PathModule.attr("sep");
		const py::object AltSeparator = PathModule.attr("altsep");
		py::object Folder = Chosen;
		if (!AltSeparator.is_none())
		{
			Folder = Folder.attr("replace")(AltSeparator, Separator);
		}
		const py::tuple DriveAndRest = PathModule.attr("splitdrive")(Folder);
		const py::object Drive = DriveAndRest[0];
		const py::object Rest = DriveAndRest[1];
		py::object Trimmed = Rest.attr("rstrip")(Separator);
		const bool bDriveLetterOnly = py::len(Drive) == 2 && Drive.attr("endswith")(":").cast<bool>();
		if (!py::bool_(Trimmed) && (py::bool_(Rest) || bDriveLetterOnly))
		{
			Trimmed = Separator;
		}
		return Drive + Trimmed;
	}

	/** The folder above the nearest folder named Content (any letter case) above File. */
	inline py::object ContentRootOf(const py::object& File, const py::object& PathModule)
	{
		const py::object DirName = PathModule.attr("dirname");
		const py::object BaseName = PathModule.attr("basename");
		py::object Folder = DirName(File);
		while (true)
		{
			if (BaseName(Folder).attr("casefold")().equal(py::str("content")))
			{
				return DirName(Folder);
			}
			py::object Parent = DirName(Folder);
			if (Parent.equal(Folder))
			{
				const std::string Message = "路径中没有找到 Content 文件夹：" + Text(File);
				PyErr_SetString(PyExc_ValueError, Message.c_str());
				throw py::error_already_set();
			}
			Folder = Parent;
		}
	}

	/**
	 * The copies to make: (source, destination) per file in order, the destination being Target
	 * joined with the file's path below its content root. A file that is its own destination is left
	 * out. No copy goes onto one of the files themselves or onto the destination of an earlier copy:
	 * such a file is listed in Clashes as (source, destination, the file that keeps that place).
	 */
	inline py::list PlanCopies(const py::list& Files, const py::object& Target, const py::object& PathModule, py::list& Clashes)
	{
		const py::object NormCase = PathModule.attr("normcase");
		const py::object Join = PathModule.attr("join");
		const py::object Separators = py::str(PathModule.attr("sep")) + (PathModule.attr("altsep").is_none() ? py::str("") : py::str(PathModule.attr("altsep")));
		py::list Plan;
		py::dict TakenBy;
		for (const py::handle FileHandle : Files)
		{
			TakenBy[NormCase(FileHandle)] = FileHandle;
		}
		const py::object DirName = PathModule.attr("dirname");
		py::dict RootOfFolder;
		for (const py::handle FileHandle : Files)
		{
			const py::object File = py::str(FileHandle);
			const py::object Folder = DirName(File);
			if (!RootOfFolder.contains(Folder))
			{
				RootOfFolder[Folder] = ContentRootOf(File, PathModule);
			}
			const py::object Root = RootOfFolder[Folder];
			const py::object Relative = File[py::slice(py::len(Root), py::len(File), 1)].attr("lstrip")(Separators);
			const py::object Destination = Join(Target, Relative);
			const py::object DestinationKey = NormCase(Destination);
			if (DestinationKey.equal(NormCase(File)))
			{
				continue;
			}
			if (TakenBy.contains(DestinationKey))
			{
				Clashes.append(py::make_tuple(File, Destination, TakenBy[DestinationKey]));
				continue;
			}
			TakenBy[DestinationKey] = File;
			Plan.append(py::make_tuple(File, Destination));
		}
		return Plan;
	}

	/** The settings file of the tool, and the folder the picker starts in when it names none. */
	inline py::object SavedPath(const py::object& Unreal, const char* Below)
	{
		const py::object Paths = Unreal.attr("Paths");
		return Paths.attr("convert_relative_path_to_full")(Paths.attr("project_saved_dir")() + py::str(Below));
	}

	/** last_dir of the settings file; "" when the file is missing or holds malformed JSON or text. */
	inline py::object ReadLastFolder(const py::module_& Module, const py::object& SettingPath)
	{
		const py::object OsPath = Module.attr("os").attr("path");
		if (!OsPath.attr("isfile")(SettingPath).cast<bool>())
		{
			return py::str("");
		}
		py::object LastFolder = py::str("");
		try
		{
			py::object File = py::module_::import("builtins").attr("open")(SettingPath, "r", py::arg("encoding") = "utf-8");
			py::object Data;
			try
			{
				Data = Module.attr("json").attr("load")(File);
			}
			catch (...)
			{
				File.attr("close")();
				throw;
			}
			File.attr("close")();
			LastFolder = Data.attr("get")("last_dir", "");
		}
		catch (py::error_already_set& Error)
		{
			if (!Error.matches(PyExc_ValueError))
			{
				throw;
			}
		}
		return LastFolder;
	}

	inline void WriteLastFolder(const py::module_& Module, const py::object& SettingPath, const py::object& Folder)
	{
		const py::object Os = Module.attr("os");
		Os.attr("makedirs")(Os.attr("path").attr("dirname")(SettingPath), py::arg("exist_ok") = true);
		py::dict Setting;
		Setting["last_dir"] = Folder;
		py::object File = py::module_::import("builtins").attr("open")(SettingPath, "w", py::arg("encoding") = "utf-8");
		try
		{
			Module.attr("json").attr("dump")(Setting, File, py::arg("ensure_ascii") = false, py::arg("indent") = 2);
		}
		catch (...)
		{
			File.attr("close")();
			throw;
		}
		File.attr("close")();
	}

	/** The distinct package files of the assets, fully resolved, in selection order. */
	inline py::list SourceFilesOf(const py::module_& Module, const py::object& Unreal, const py::object& Assets)
	{
		const py::object GetSystemPath = Unreal.attr("SystemLibrary").attr("get_system_path");
		const py::object ToFull = Unreal.attr("Paths").attr("convert_relative_path_to_full");
		const py::object NormCase = Module.attr("os").attr("path").attr("normcase");
		ZelNative::FFileResolver Resolver;
		py::list Files;
		py::set Seen;
		for (const py::handle Asset : Assets)
		{
			const py::object SystemPath = GetSystemPath(Asset);
			if (!py::bool_(SystemPath))
			{
				const std::string Message = "无法获取磁盘路径：" + Text(Asset.attr("get_path_name")());
				PyErr_SetString(PyExc_RuntimeError, Message.c_str());
				throw py::error_already_set();
			}
			const py::object FullPath = ToFull(SystemPath);
			std::string Resolved;
			if (!Resolver.ResolveRegularFile(FullPath.cast<std::string>(), Resolved))
			{
				const std::string Message = "资产文件不存在，请先保存资产：" + Text(Module.attr("Path")(FullPath).attr("resolve")());
				PyErr_SetString(PyExc_FileNotFoundError, Message.c_str());
				throw py::error_already_set();
			}
			const py::str File(Resolved);
			const py::object Key = NormCase(File);
			if (!Seen.contains(Key))
			{
				Seen.add(Key);
				Files.append(File);
			}
		}
		return Files;
	}

	/** A failed native file call as the interpreter's own error: shutil.SameFileError, or the OSError subclass of its code. */
	[[noreturn]] inline void RaiseFileError(const ZelNative::FFileError& Error, const py::object& Source)
	{
		const py::object Path = py::str(Error.Path);
		py::object Raised;
		if (Error.bSameFile)
		{
			const py::str Words = py::str("{!r} and {!r} are the same file").format(Source, Path);
			Raised = py::module_::import("shutil").attr("SameFileError")(Words);
		}
		else
		{
#ifdef _WIN32
			Raised = py::handle(PyExc_OSError)(py::none(), py::str(Error.Message), Path, Error.Code);
#else
			Raised = py::handle(PyExc_OSError)(Error.Code, py::str(Error.Message), Path);
#endif
		}
		PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(Raised.ptr())), Raised.ptr());
		throw py::error_already_set();
	}

	/** The asset copy tool: settings, folder picker, checks, plan and copies; gives the (source, destination) pairs copied. */
	inline py::list ExportSelectedAssetsToFolder()
	{
		const py::module_ Module = ThisModule();
		const py::object Unreal = Module.attr("unreal");
		const py::object Os = Module.attr("os");

		const py::object SettingPath = SavedPath(Unreal, "zelToolsUe/ExportToFolderSeting.json");
		py::object StartFolder = ReadLastFolder(Module, SettingPath);
		if (!py::bool_(StartFolder) || !Os.attr("path").attr("isdir")(StartFolder).cast<bool>())
		{
			StartFolder = SavedPath(Unreal, "ExportFolder/");
		}
		Os.attr("makedirs")(StartFolder, py::arg("exist_ok") = true);

		const py::object Selected = Unreal.attr("EditorUtilityLibrary").attr("get_selected_assets")();
		const py::object Picked = Unreal.attr("ZelDirectoryDialog").attr("open_directory_dialog")("选择资产复制的目标文件夹", StartFolder);
		const py::object Chosen = NormaliseChosenFolder(Picked, Os.attr("path"));
		if (py::bool_(Chosen))
		{
			WriteLastFolder(Module, SettingPath, Chosen);
		}
		else
		{
			Unreal.attr("log_warning")("未选择目标文件夹，已取消复制。");
			return py::list();
		}
		if (py::len(Selected) == 0)
		{
			Unreal.attr("log_warning")("请先在内容浏览器中选中资产。");
			return py::list();
		}

		const py::list Files = SourceFilesOf(Module, Unreal, Selected);
		const py::object Target = py::str(Module.attr("Path")(Chosen).attr("resolve")());
		py::list Clashes;
		const py::list Plan = PlanCopies(Files, Target, Os.attr("path"), Clashes);
		for (const py::handle Clash : Clashes)
		{
			Unreal.attr("log_warning")("目标文件重复，未复制：" + Text(Clash[py::int_(0)]) + " -> " + Text(Clash[py::int_(1)]) + "（此处已留给 " +
				Text(Clash[py::int_(2)]) + "）");
		}

		const py::object MakeDirs = Os.attr("makedirs");
		const py::object DirName = Os.attr("path").attr("dirname");
		const py::object Log = Unreal.attr("log");
		py::set MadeFolders;
		py::list Copied;
		for (const py::handle Entry : Plan)
		{
			const py::object Source = Entry[py::int_(0)];
			const py::object Destination = Entry[py::int_(1)];
			const py::object Folder = DirName(Destination);
			if (!MadeFolders.contains(Folder))
			{
				MakeDirs(Folder, py::arg("exist_ok") = true);
				MadeFolders.add(Folder);
			}
			ZelNative::FFileError Error;
			if (!ZelNative::CopyFileKeepingTimes(Source.cast<std::string>(), Destination.cast<std::string>(), Error))
			{
				RaiseFileError(Error, Source);
			}
			Log("复制：" + Text(Source) + " -> " + Text(Destination));
			Copied.append(py::make_tuple(Source, Destination));
		}
		return Copied;
	}
}
