// Copyright 青石鹤. All Rights Reserved.

#pragma once

// What a downloaded package holds before anything is replaced: its single descriptor, the engine
// it was built for, a guarded and bounded extraction into the staging folder, and the files a
// working plug-in needs.

#include "UpdaterDialogs.h"
#include "UpdaterLocation.h"
#include "UpdaterRemoval.h"

#include <vector>

namespace ZelUpdater
{
	inline constexpr const char* DescriptorName = "zelToolsUe.uplugin";
	/** Bounds of one extraction: entries and bytes once unpacked. */
	inline constexpr long long MaxPackageEntries = 65536;
	inline constexpr long long MaxPackageBytes = 8LL * 1024 * 1024 * 1024;
	inline constexpr long long CopyBlockBytes = 1048576;

	inline constexpr long long MaxDescriptorBytes = 1048576;

	[[noreturn]] inline void RaiseLandsOutside(const py::handle& Name)
	{
		Raise(PyExc_RuntimeError, py::str("发布包里有落到插件目录之外的条目，拒绝安装: {0}").format(Name));
	}

	/**
	 * The name an entry lands under, as Windows writes it: parts split at "/" and "\", empty and "."
	 * parts dropped, ".." taking back the part before it. Raises for an entry that would land outside
	 * the archive's top or on the top itself, or under a name Windows changes (a part with ":", or one
	 * ending in "." or " ").
	 */
	inline py::str LandedName(const py::str& Name)
	{
		py::list Parts;
		for (const py::handle Part : Std("re").attr("split")(R"([/\\])", Name))
		{
			const py::str Text = py::reinterpret_borrow<py::str>(Part);
			if (py::len(Text) == 0 || Text.equal(py::str(".")))
			{
				continue;
			}
			if (Text.equal(py::str("..")))
			{
				if (Parts.empty())
				{
					RaiseLandsOutside(Name);
				}
				Parts.attr("pop")();
				continue;
			}
			if (Text.attr("__contains__")(":").cast<bool>())
			{
				RaiseLandsOutside(Name);
			}
			if (Text.attr("endswith")(py::make_tuple(".", " ")).cast<bool>())
			{
				Raise(PyExc_RuntimeError, py::str("发布包里有 Windows 会改写的条目名（末尾是点或空格），拒绝安装: {0}").format(Name));
			}
			Parts.append(Text);
		}
		if (Parts.empty())
		{
			RaiseLandsOutside(Name);
		}
		return py::str("/").attr("join")(Parts);
	}

	/** A file entry of the archive and the name it lands under. */
	struct FLandedEntry
	{
		py::object Info;
		py::str Name;
	};

	/**
	 * Every file entry with the name it lands under, in archive order. Two entries landing on one name
	 * (letter case aside, as on Windows), or a file landing on another entry's folder, reject the package.
	 */
	inline std::vector<FLandedEntry> LandedEntries(const py::object& Archive)
	{
		std::vector<FLandedEntry> Entries;
		py::dict Files;
		py::dict Folders;
		for (const py::handle Entry : Archive.attr("infolist")())
		{
			if (Entry.attr("is_dir")().cast<bool>())
			{
				continue;
			}
			const py::str Raw = Entry.attr("filename");
			const py::str Landed = LandedName(Raw);
			const py::str Key = Landed.attr("lower")();
			py::object Other = Files.attr("get")(Key, Folders.attr("get")(Key));
			py::str Folder("");
			const py::list Parts = Key.attr("split")("/");
			for (size_t Index = 0; Other.is_none() && Index + 1 < Parts.size(); ++Index)
			{
				Folder = Index == 0 ? py::str(Parts[0]) : py::str("{0}/{1}").format(Folder, Parts[Index]);
				Other = Files.attr("get")(Folder);
				Folders.attr("setdefault")(Folder, Raw);
			}
			if (!Other.is_none())
			{
				Raise(PyExc_RuntimeError, py::str("发布包里有多个条目落到同一路径，拒绝安装: {0}, {1}").format(Other, Raw));
			}
			Files[Key] = Raw;
			Entries.push_back({py::reinterpret_borrow<py::object>(Entry), Landed});
		}
		return Entries;
	}

	/** The one descriptor among the landed names; it must be this plug-in's. */
	inline const FLandedEntry& FindDescriptor(const std::vector<FLandedEntry>& Entries)
	{
		std::vector<const FLandedEntry*> Targets;
		py::list Names;
		for (const FLandedEntry& Entry : Entries)
		{
			if (Entry.Name.attr("lower")().attr("endswith")(".uplugin").cast<bool>())
			{
				Targets.push_back(&Entry);
				Names.append(Entry.Info.attr("filename"));
			}
		}
		if (Targets.empty())
		{
			Raise(PyExc_RuntimeError, py::str("发布包里没有 .uplugin 文件"));
		}
		if (Targets.size() > 1)
		{
			Raise(PyExc_RuntimeError, py::str("发布包里有多个 .uplugin 文件，无法确定插件根目录: {0}").format(py::str(", ").attr("join")(Names)));
		}
		const FLandedEntry& Descriptor = *Targets[0];
		const py::str FileName = Descriptor.Name.attr("rsplit")("/", 1).attr("__getitem__")(-1);
		if (!FileName.attr("lower")().equal(py::str(DescriptorName).attr("lower")()))
		{
			Raise(PyExc_RuntimeError, py::str("发布包里的插件描述文件是 {0}，不是 {1}，拒绝安装").format(Descriptor.Name, DescriptorName));
		}
		return Descriptor;
	}

	/** The descriptor's bytes, never more than MaxDescriptorBytes of them. */
	inline py::bytes ReadDescriptor(const py::object& Archive, const FLandedEntry& Descriptor)
	{
		const py::str TooLarge = py::str("发布包里的插件描述文件超过 {0} 字节，拒绝读取: {1}").format(MaxDescriptorBytes, Descriptor.Name);
		if (py::int_(Descriptor.Info.attr("file_size")) > py::int_(MaxDescriptorBytes))
		{
			Raise(PyExc_RuntimeError, TooLarge);
		}
		const py::object Stream = Archive.attr("open")(Descriptor.Info);
		const py::bytes Data = WithClosing(Stream, [&Stream]() { return py::object(Stream.attr("read")(MaxDescriptorBytes + 1)); });
		if (py::len(Data) > static_cast<size_t>(MaxDescriptorBytes))
		{
			Raise(PyExc_RuntimeError, TooLarge);
		}
		return Data;
	}

	/** (the descriptor's top folder in the archive, the descriptor's JSON), both from the name the descriptor lands under. */
	inline py::tuple ZipUplugin(const py::object& ZipPath, const py::object& LoadJsonAny)
	{
		const py::object Archive = Std("zipfile").attr("ZipFile")(ZipPath);
		py::object Info;
		py::str Name;
		WithClosing(Archive, [&]()
			{
				const std::vector<FLandedEntry> Entries = LandedEntries(Archive);
				const FLandedEntry& Descriptor = FindDescriptor(Entries);
				Name = Descriptor.Name;
				Info = LoadJsonAny(ReadDescriptor(Archive, Descriptor));
			});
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

	/** The members to extract (file entries landing below the prefix), where each lands and its declared size. */
	struct FExtractionPlan
	{
		py::list Members;
		py::list Targets;
		std::vector<long long> Sizes;
	};

	/** Plans the extraction; an entry that would leave Base, or a package over the bounds, rejects the whole package. */
	inline FExtractionPlan PlanExtraction(const std::vector<FLandedEntry>& Entries, const py::str& Prefix, const py::object& Base)
	{
		FExtractionPlan Plan;
		const Py_ssize_t PrefixLength = py::len(Prefix);
		const py::int_ MaxBytes(MaxPackageBytes);
		py::object Bytes = py::int_(0);
		for (const FLandedEntry& Entry : Entries)
		{
			if (!Entry.Name.attr("startswith")(Prefix).cast<bool>())
			{
				continue;
			}
			const py::object Target = GuardedTarget(Base, Entry.Name[py::slice(PrefixLength, py::len(Entry.Name), 1)]);
			if (Target.is_none())
			{
				RaiseLandsOutside(Entry.Info.attr("filename"));
			}
			// Declared sizes may be anything up to 2^64 - 1: summed as Python integers, cast only once within the bound.
			const py::int_ Size(Entry.Info.attr("file_size"));
			Bytes = Bytes + Size;
			Plan.Members.append(Entry.Info);
			Plan.Targets.append(Target);
			Plan.Sizes.push_back(Size > MaxBytes ? MaxPackageBytes : Size.cast<long long>());
		}
		if (static_cast<long long>(Plan.Members.size()) > MaxPackageEntries || Bytes > MaxBytes)
		{
			Raise(PyExc_RuntimeError, py::str("发布包过大（{0} 个文件，解压后 {1} 字节；上限 {2} 个文件、{3} 字节），拒绝解压")
				.format(Plan.Members.size(), Bytes, MaxPackageEntries, MaxPackageBytes));
		}
		return Plan;
	}

	/** Copies one member into Target in blocks, stopping before a block that would pass the member's declared size. */
	inline void CopyMember(const py::object& Source, const py::object& Target, long long Declared, const py::handle& Name)
	{
		const py::object Written = Std("builtins").attr("open")(Target, "wb");
		WithClosing(Written, [&]()
			{
				const py::object Read = Source.attr("read");
				const py::object Write = Written.attr("write");
				long long Total = 0;
				while (true)
				{
					const py::bytes Block = Read(CopyBlockBytes);
					const long long Length = static_cast<long long>(PyBytes_GET_SIZE(Block.ptr()));
					if (Length == 0)
					{
						return;
					}
					if (Length > Declared - Total)
					{
						Raise(PyExc_RuntimeError, py::str("发布包条目 {0} 解压后超过声明的 {1} 字节，拒绝解压").format(Name, Declared));
					}
					Write(Block);
					Total += Length;
				}
			});
	}

	/** Extracts the package's plug-in folder into Dest, nothing written unless every entry passes the guard and bounds. */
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

		long long Count = 0;
		const py::object Archive = Std("zipfile").attr("ZipFile")(ZipPath);
		WithClosing(Archive, [&]()
			{
				const FExtractionPlan Plan = PlanExtraction(LandedEntries(Archive), Prefix, Base);
				const size_t Total = Plan.Members.size();
				FProgressScope Progress(py::str("解压发布包（{0} 个文件）").format(Total), py::float_(double(Total)), true, py::float_(0.25));
				for (size_t Index = 0; Index < Total; ++Index)
				{
					const py::object Target = Plan.Targets[Index];
					if (Progress->Cancelled())
					{
						RaiseCancelled(py::str("用户取消解压（已解出 {0} 个文件）").format(Count));
					}
					const py::object Folder = OsPath().attr("dirname")(Target);
					if (!OsPath().attr("isdir")(Folder).cast<bool>())
					{
						Std("os").attr("makedirs")(Folder, py::arg("exist_ok") = true);
					}
					const py::object Member = Plan.Members[Index];
					const py::object Source = Archive.attr("open")(Member);
					WithClosing(Source, [&]() { CopyMember(Source, Target, Plan.Sizes[Index], Member.attr("filename")); });
					++Count;
					Progress->Step(1.0, py::str("解压 {0}/{1}：{2}").format(Count, Total, OsPath().attr("basename")(Target)));
				}
			});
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
