// Copyright 青石鹤. All Rights Reserved.

#pragma once

// What a downloaded package holds before anything is replaced: its single descriptor, the engine
// it was built for, a guarded and bounded extraction into the staging folder, and the files a
// working plug-in needs.

#include "UpdaterDialogs.h"
#include "UpdaterLocation.h"
#include "UpdaterRemoval.h"

namespace ZelUpdater
{
	inline constexpr const char* DescriptorName = "zelToolsUe.uplugin";
	/** Bounds of one extraction: entries and bytes once unpacked. */
	inline constexpr long long MaxPackageEntries = 65536;
	inline constexpr long long MaxPackageBytes = 8LL * 1024 * 1024 * 1024;
	inline constexpr long long CopyBlockBytes = 1048576;

	/** (the descriptor's top folder in the archive, the descriptor's JSON); the one descriptor must be this plug-in's. */
	inline py::tuple ZipUplugin(const py::object& ZipPath, const py::object& LoadJsonAny)
	{
		py::object Archive = Std("zipfile").attr("ZipFile")(ZipPath);
		py::object Info;
		py::str Name;
		try
		{
			py::list Targets;
			for (const py::handle Entry : Archive.attr("namelist")())
			{
				const py::str EntryName = py::reinterpret_borrow<py::str>(Entry);
				if (EntryName.attr("lower")().attr("endswith")(".uplugin").cast<bool>() && !EntryName.attr("endswith")("/").cast<bool>())
				{
					Targets.append(EntryName);
				}
			}
			if (Targets.empty())
			{
				Raise(PyExc_RuntimeError, py::str("发布包里没有 .uplugin 文件"));
			}
			if (Targets.size() > 1)
			{
				Raise(PyExc_RuntimeError, py::str("发布包里有多个 .uplugin 文件，无法确定插件根目录: {0}").format(py::str(", ").attr("join")(Targets)));
			}
			Name = Targets[0];
			const py::str FileName = Name.attr("rsplit")("/", 1).attr("__getitem__")(-1);
			if (!FileName.attr("lower")().equal(py::str(DescriptorName).attr("lower")()))
			{
				Raise(PyExc_RuntimeError, py::str("发布包里的插件描述文件是 {0}，不是 {1}，拒绝安装").format(Name, DescriptorName));
			}
			Info = LoadJsonAny(Archive.attr("read")(Name));
		}
		catch (...)
		{
			Archive.attr("close")();
			throw;
		}
		Archive.attr("close")();
		const py::str Prefix = Name.attr("__contains__")("/").cast<bool>() ? py::str(Name.attr("split")("/", 1).attr("__getitem__")(0)) : py::str("");
		return py::make_tuple(Prefix, Info);
	}

	/** The first two digit runs of a version text (none for a missing or empty one). */
	inline py::list EngineRuns(const py::object& Version)
	{
		const py::list Runs = Std("re").attr("findall")("[0-9]+", TextOf(Version));
		return Runs[py::slice(0, 2, 1)];
	}

	/** Empty when the package suits the running editor or a version cannot be read; else what differs. */
	inline py::str EngineMismatch(const py::object& Info)
	{
		const py::object Wanted = Member(Info, "EngineVersion");
		const py::list Want = EngineRuns(Wanted);
		py::list Current;
		try
		{
			Current = EngineRuns(py::str(Unreal().attr("SystemLibrary").attr("get_engine_version")()));
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOrdinaryError(Error))
			{
				throw;
			}
			return py::str("");
		}
		if (Want.empty() || Current.empty() || Want.equal(Current))
		{
			return py::str("");
		}
		return py::str("发布包针对引擎 {0}，当前编辑器 {1}").format(Wanted, py::str(".").attr("join")(Current));
	}

	/**
	 * Where an entry lands below Base, or None when it would land outside it or on Base itself. Both
	 * "/" and "\" separate, as on Windows, and a part with ":" (a drive or a stream name) never passes.
	 */
	inline py::object GuardedTarget(const py::object& Base, const py::str& Rel)
	{
		py::list Parts;
		for (const py::handle Part : Std("re").attr("split")(R"([/\\])", Rel))
		{
			const py::str Text = py::reinterpret_borrow<py::str>(Part);
			if (py::len(Text) == 0)
			{
				continue;
			}
			if (Text.attr("__contains__")(":").cast<bool>())
			{
				return py::none();
			}
			Parts.append(Text);
		}
		if (Parts.empty())
		{
			return py::none();
		}
		const py::object Target = OsPath().attr("normpath")(OsPath().attr("abspath")(OsPath().attr("join")(Base, *Parts)));
		try
		{
			const py::object Common = OsPath().attr("commonpath")(py::make_tuple(Base, Target));
			if (!Common.equal(Base) || Target.equal(Base))
			{
				return py::none();
			}
		}
		catch (py::error_already_set& Error)
		{
			if (!Error.matches(PyExc_ValueError))
			{
				throw;
			}
			return py::none();
		}
		return Target;
	}

	/** Extracts the package's plug-in folder into Dest; an entry that would leave it, or a package over the bounds, rejects the whole package first. */
	inline py::object ExtractZip(const py::object& ZipPath, const py::object& Dest, const py::object& LoadJsonAny)
	{
		RmTree(Dest);
		Std("os").attr("makedirs")(Dest, py::arg("exist_ok") = true);
		const py::object Base = OsPath().attr("abspath")(Dest);
		py::str Prefix = ZipUplugin(ZipPath, LoadJsonAny)[0];
		if (py::len(Prefix) > 0)
		{
			Prefix = py::str("{0}/").format(Prefix);
		}
		const Py_ssize_t PrefixLength = py::len(Prefix);

		long long Count = 0;
		py::object Archive = Std("zipfile").attr("ZipFile")(ZipPath);
		try
		{
			py::list Members;
			py::list Targets;
			long long Bytes = 0;
			for (const py::handle Member_ : Archive.attr("infolist")())
			{
				const py::str Name = Member_.attr("filename");
				if (Member_.attr("is_dir")().cast<bool>() || !Name.attr("startswith")(Prefix).cast<bool>())
				{
					continue;
				}
				Members.append(Member_);
				const py::str Rel = Name[py::slice(PrefixLength, py::len(Name), 1)];
				if (py::len(Rel) == 0)
				{
					Targets.append(py::none());
					continue;
				}
				const py::object Target = GuardedTarget(Base, Rel);
				if (Target.is_none())
				{
					Raise(PyExc_RuntimeError, py::str("发布包里有落到插件目录之外的条目，拒绝安装: {0}").format(Name));
				}
				Targets.append(Target);
				Bytes += Member_.attr("file_size").cast<long long>();
			}
			if (static_cast<long long>(Members.size()) > MaxPackageEntries || Bytes > MaxPackageBytes)
			{
				Raise(PyExc_RuntimeError, py::str("发布包过大（{0} 个文件，解压后 {1} 字节；上限 {2} 个文件、{3} 字节），拒绝解压")
					.format(Members.size(), Bytes, MaxPackageEntries, MaxPackageBytes));
			}

			const py::object CopyFileObj = Std("shutil").attr("copyfileobj");
			const py::object Open = Std("builtins").attr("open");
			FProgressScope Progress(py::str("解压发布包（{0} 个文件）").format(Members.size()), py::float_(double(Members.size())), true, py::float_(0.25));
			for (size_t Index = 0; Index < Members.size(); ++Index)
			{
				const py::object Target = Targets[Index];
				if (Target.is_none())
				{
					continue;
				}
				if (Progress->Cancelled())
				{
					RaiseCancelled(py::str("用户取消解压（已解出 {0} 个文件）").format(Count));
				}
				const py::object Folder = OsPath().attr("dirname")(Target);
				if (!OsPath().attr("isdir")(Folder).cast<bool>())
				{
					Std("os").attr("makedirs")(Folder, py::arg("exist_ok") = true);
				}
				py::object Source = Archive.attr("open")(Members[Index]);
				try
				{
					py::object Written = Open(Target, "wb");
					try
					{
						CopyFileObj(Source, Written, CopyBlockBytes);
					}
					catch (...)
					{
						Written.attr("close")();
						throw;
					}
					Written.attr("close")();
				}
				catch (...)
				{
					Source.attr("close")();
					throw;
				}
				Source.attr("close")();
				++Count;
				Progress->Step(1.0, py::str("解压 {0}/{1}：{2}").format(Count, Members.size(), OsPath().attr("basename")(Target)));
			}
		}
		catch (...)
		{
			Archive.attr("close")();
			throw;
		}
		Archive.attr("close")();
		Unlock(Dest);
		Log(py::str("解压完成: {0} 个文件 -> {1}").format(Count, Dest));
		return Dest;
	}

	/** Raises naming every required plug-in file the staged folder lacks. */
	inline void CheckPackage(const py::object& PackageDir)
	{
		const py::object Path = OsPath();
		py::list Missing;
		if (!HasExt(PackageDir, py::str(".uplugin")))
		{
			Missing.append("*.uplugin");
		}
		const py::object Win64 = Path.attr("join")(PackageDir, "Binaries", "Win64");
		if (!Path.attr("isfile")(Path.attr("join")(Win64, "UnrealEditor.modules")).cast<bool>())
		{
			Missing.append("Binaries/Win64/UnrealEditor.modules");
		}
		if (!(Path.attr("isdir")(Win64).cast<bool>() && HasExt(Win64, py::str(".dll"))))
		{
			Missing.append("Binaries/Win64/*.dll");
		}
		if (!Path.attr("isfile")(Path.attr("join")(PackageDir, "Content", "Python", "init_unreal.py")).cast<bool>())
		{
			Missing.append("Content/Python/init_unreal.py");
		}
		if (!Missing.empty())
		{
			Raise(PyExc_RuntimeError, py::str("发布包不完整，缺少: {0}").format(py::str(", ").attr("join")(Missing)));
		}
	}
}
