// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Putting a verified package in the place of the installed plug-in folder: a staged copy swapped
// in by two renames (rolled back when the second fails), or, when the plug-in folder cannot be
// moved, an in-place overwrite that renames every old file aside first and puts them all back
// when any new file cannot be written. Either way the folder is the old version or the new one.

#include "UpdaterDialogs.h"
#include "UpdaterLocation.h"
#include "UpdaterPackage.h"
#include "UpdaterRemoval.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ZelUpdater
{
	/** Suffix of an old file set aside by the in-place overwrite; removed by the next run when it is no longer held. */
	inline constexpr const char* AsideSuffix = ".zelupdate-old";

	inline bool IsOsError(const py::error_already_set& Error)
	{
		return Error.matches(PyExc_OSError);
	}

	inline long long CountFiles(const py::object& Folder)
	{
		long long Count = 0;
		for (const py::handle Entry : Std("os").attr("walk")(Folder))
		{
			Count += static_cast<long long>(py::len(py::reinterpret_borrow<py::tuple>(Entry)[2]));
		}
		return Count;
	}

	/** The destination folder of a walked folder: Dst itself for the top, else Dst joined with the relative path. */
	inline py::object TargetFolder(const py::object& Src, const py::object& Dst, const py::handle& Current)
	{
		const py::object Rel = OsPath().attr("relpath")(Current, Src);
		return Rel.equal(py::str(".")) ? Dst : OsPath().attr("join")(Dst, Rel);
	}

	/** Copies a folder tree file by file with its metadata, with a cancellable progress display. */
	inline py::object CopyTree(const py::object& Src, const py::object& Dst, const py::object& What)
	{
		const long long Counted = CountFiles(Src);
		const long long Total = Counted > 0 ? Counted : 1;
		long long Done = 0;
		FProgressScope Progress(py::str("{0}（{1} 个文件）").format(What, Total), py::int_(Total), true, py::float_(0.25));
		for (const py::handle Entry : Std("os").attr("walk")(Src))
		{
			const py::tuple Walked = py::reinterpret_borrow<py::tuple>(Entry);
			const py::object Target = TargetFolder(Src, Dst, Walked[0]);
			if (!OsPath().attr("isdir")(Target).cast<bool>())
			{
				Std("os").attr("makedirs")(Target);
			}
			for (const py::handle Name : Walked[2])
			{
				if (Progress->Cancelled())
				{
					RaiseCancelled(py::str("用户取消{0}（已复制 {1} 个文件）").format(What, Done));
				}
				Std("shutil").attr("copy2")(OsPath().attr("join")(Walked[0], Name), OsPath().attr("join")(Target, Name));
				++Done;
				Progress->Step(py::object(py::float_(1.0)), py::object(py::str("{0} {1}/{2}").format(What, Done, Total)));
			}
		}
		return Dst;
	}

	/** Removes the .py sources that the package itself replaces by a .pyd of the same name. */
	inline void CleanupStalePy(const py::object& Root, const py::object& Source)
	{
		const py::object PyDir = OsPath().attr("join")(Root, "Content", "Python");
		if (!OsPath().attr("isdir")(PyDir).cast<bool>())
		{
			return;
		}
		const py::object PackagePyDir = OsPath().attr("join")(Source, "Content", "Python");
		long long Removed = 0;
		for (const py::handle Entry : Std("os").attr("walk")(PyDir))
		{
			const py::tuple Walked = py::reinterpret_borrow<py::tuple>(Entry);
			const py::str Rel = py::str(OsPath().attr("relpath")(Walked[0], PyDir)).attr("replace")("\\", "/");
			const bool bProtected = Rel.equal(py::str("Lib")) || Rel.equal(py::str("ui"))
				|| Rel.attr("startswith")("Lib/").cast<bool>() || Rel.attr("startswith")("ui/").cast<bool>();
			if (bProtected)
			{
				Walked[1].attr("clear")();
				continue;
			}
			const py::object PackageFolder = Rel.equal(py::str(".")) ? PackagePyDir : OsPath().attr("join")(PackagePyDir, Rel);
			for (const py::handle Name : Walked[2])
			{
				const py::str Text = py::reinterpret_borrow<py::str>(Name);
				if (!Text.attr("lower")().attr("endswith")(".py").cast<bool>() || Text.equal(py::str("init_unreal.py")))
				{
					continue;
				}
				const py::object Companion = py::object(Text[py::slice(0, static_cast<py::ssize_t>(py::len(Text)) - 3, 1)]) + py::str(".pyd");
				// The package decides: it ships the compiled module and not this source.
				if (!OsPath().attr("isfile")(OsPath().attr("join")(PackageFolder, Companion)).cast<bool>()
					|| OsPath().attr("exists")(OsPath().attr("join")(PackageFolder, Text)).cast<bool>())
				{
					continue;
				}
				const py::object Path = OsPath().attr("join")(Walked[0], Text);
				RmFile(Path);
				if (!OsPath().attr("exists")(Path).cast<bool>())
				{
					++Removed;
				}
				else
				{
					LogErr(py::str("无法删除过时的 .py: {0}").format(Path));
				}
			}
		}
		if (Removed != 0)
		{
			Log(py::str("已清理 {0} 个与新 pyd 同名的 .py").format(Removed));
		}
	}

	/** Removes old files set aside by an earlier in-place overwrite; those still held stay for a later run. */
	inline void RemoveAsideFiles(const py::object& Root)
	{
		for (const py::handle Entry : Std("os").attr("walk")(Root))
		{
			const py::tuple Walked = py::reinterpret_borrow<py::tuple>(Entry);
			for (const py::handle Name : Walked[2])
			{
				if (py::str(Name).attr("endswith")(AsideSuffix).cast<bool>())
				{
					RmFile(OsPath().attr("join")(Walked[0], Name));
				}
			}
		}
	}

	/** A free name beside Dest for its old file. */
	inline py::object AsideName(const py::object& Dest)
	{
		py::object Candidate = py::str("{0}{1}").format(Dest, AsideSuffix);
		for (int Index = 1; OsPath().attr("lexists")(Candidate).cast<bool>(); ++Index)
		{
			Candidate = py::str("{0}{1}{2}").format(Dest, AsideSuffix, Index);
		}
		return Candidate;
	}

	/** The outcome of an in-place overwrite. */
	struct FOverwriteResult
	{
		/** Relative names of the files that could not be replaced; empty when the new version is in place. */
		std::vector<std::string> Failed;
		/** Old files set aside that could not be removed yet (held by the editor). */
		long long Held = 0;
		/** Relative names of old files that the undo could not put back, each with where the old file is now. */
		std::vector<std::pair<std::string, std::string>> NotRestored;
	};

	/**
	 * Overwrites Root with Temp's files: every existing file is renamed aside and the new one copied
	 * in, descriptors (*.uplugin at the top) last. When any file fails, every change is undone so
	 * Root is the old version again; otherwise the aside files are removed where they are not held.
	 */
	inline FOverwriteResult OverwriteInPlace(const py::object& Root, const py::object& Temp)
	{
		const long long Counted = CountFiles(Temp);
		const long long Total = Counted > 0 ? Counted : 1;
		long long Done = 0;
		FOverwriteResult Result;
		struct FChange
		{
			py::object Dest;
			py::object Aside; // None when Dest is new
		};
		std::vector<FChange> Journal;
		std::vector<py::object> CreatedFolders;
		std::vector<std::pair<py::object, py::object>> Plan;
		std::vector<std::pair<py::object, py::object>> Descriptors;
		for (const py::handle Entry : Std("os").attr("walk")(Temp))
		{
			const py::tuple Walked = py::reinterpret_borrow<py::tuple>(Entry);
			const py::object DestDir = TargetFolder(Temp, Root, Walked[0]);
			const bool bTop = DestDir.equal(Root);
			for (const py::handle Name : Walked[2])
			{
				auto Item = std::make_pair(OsPath().attr("join")(Walked[0], Name), OsPath().attr("join")(DestDir, Name));
				const bool bDescriptor = bTop && py::str(Name).attr("lower")().attr("endswith")(".uplugin").cast<bool>();
				(bDescriptor ? Descriptors : Plan).push_back(std::move(Item));
			}
		}
		Plan.insert(Plan.end(), Descriptors.begin(), Descriptors.end());

		{
			FProgressScope Progress(py::str("覆盖插件文件（{0} 个）").format(Total), py::int_(Total), false, py::float_(0.25));
			for (const auto& [Src, Dest] : Plan)
			{
				try
				{
					const py::object DestDir = OsPath().attr("dirname")(Dest);
					if (!OsPath().attr("isdir")(DestDir).cast<bool>())
					{
						py::object Missing = DestDir;
						std::vector<py::object> New;
						while (!OsPath().attr("isdir")(Missing).cast<bool>())
						{
							New.push_back(Missing);
							Missing = OsPath().attr("dirname")(Missing);
						}
						Std("os").attr("makedirs")(DestDir);
						CreatedFolders.insert(CreatedFolders.end(), New.rbegin(), New.rend());
					}
					py::object Aside = py::none();
					if (OsPath().attr("lexists")(Dest).cast<bool>())
					{
						Unlock(Dest);
						Aside = AsideName(Dest);
						Std("os").attr("rename")(Dest, Aside);
					}
					Journal.push_back({Dest, Aside});
					Std("shutil").attr("copy2")(Src, Dest);
				}
				catch (py::error_already_set& Error)
				{
					if (!IsOsError(Error))
					{
						throw;
					}
					Result.Failed.push_back(py::str(OsPath().attr("relpath")(Dest, Root)).cast<std::string>());
					LogErr(py::str("无法替换插件文件 {0}: {1}").format(Dest, Error.value()));
				}
				++Done;
				Progress->Step(py::object(py::float_(1.0)), py::object(py::str("覆盖插件文件 {0}/{1}").format(Done, Total)));
			}
		}

		if (!Result.Failed.empty())
		{
			// Back to the old version: the new copies go, the old files return under their names.
			for (auto It = Journal.rbegin(); It != Journal.rend(); ++It)
			{
				try
				{
					if (OsPath().attr("lexists")(It->Dest).cast<bool>() && !It->Aside.is_none())
					{
						Unlock(It->Dest);
						Std("os").attr("remove")(It->Dest);
					}
					else if (It->Aside.is_none())
					{
						RmFile(It->Dest);
					}
					if (!It->Aside.is_none())
					{
						Std("os").attr("rename")(It->Aside, It->Dest);
					}
				}
				catch (py::error_already_set& Error)
				{
					if (!IsOsError(Error))
					{
						throw;
					}
					LogErr(py::str("恢复旧插件文件失败 {0}: {1}").format(It->Dest, Error.value()));
					if (!It->Aside.is_none())
					{
						Result.NotRestored.emplace_back(py::str(OsPath().attr("relpath")(It->Dest, Root)).cast<std::string>(),
							py::str(It->Aside).cast<std::string>());
					}
				}
			}
			for (auto It = CreatedFolders.rbegin(); It != CreatedFolders.rend(); ++It)
			{
				try
				{
					Std("os").attr("rmdir")(*It);
				}
				catch (py::error_already_set& Error)
				{
					if (!IsOsError(Error))
					{
						throw;
					}
				}
			}
			return Result;
		}
		for (const FChange& Change : Journal)
		{
			if (!Change.Aside.is_none())
			{
				RmFile(Change.Aside);
				Result.Held += OsPath().attr("lexists")(Change.Aside).cast<bool>() ? 1 : 0;
			}
		}
		return Result;
	}

	inline py::str ErrorText(const py::error_already_set& Error)
	{
		return py::str(Error.value());
	}

	/** Removes a leftover folder of the work folder; a failure is logged, and the next run removes it first. */
	inline void RmLeftover(const py::object& Folder)
	{
		try
		{
			RmTree(Folder);
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOrdinaryError(Error))
			{
				throw;
			}
			LogErr(py::str("临时目录删除失败（下次更新会再删）: {0}: {1}").format(Folder, ErrorText(Error)));
		}
	}

	/** What Install needs of its run: the staged descriptor's version and the relaunch offer. */
	struct FInstallSteps
	{
		std::function<py::object(const py::object&)> VersionText;
		std::function<py::tuple(const py::object&)> VKey;
		std::function<bool()> Restart;
	};

	/** Installs the verified package folder Source over Root. True when the new version is in place. */
	inline bool Install(const py::object& Root, const py::object& Source, const py::object& Version, const FInstallSteps& Steps)
	{
		const py::object Work = WorkDir(Root);
		const py::object Name = OsPath().attr("basename")(OsPath().attr("normpath")(Root));
		const py::object Temp = OsPath().attr("join")(Work, py::str(Name) + py::str("_new"));
		const py::object Backup = OsPath().attr("join")(Work, py::str(Name) + py::str("_bak"));
		const py::object Os = Std("os");

		try
		{
			// An interrupted swap leaves the old version only in the backup: it goes back first.
			if (!OsPath().attr("isdir")(Root).cast<bool>() && OsPath().attr("isdir")(Backup).cast<bool>())
			{
				Os.attr("rename")(Backup, Root);
				Log(py::str("已从上次中断的更新恢复插件目录: {0}").format(Root));
			}
			RmTree(Temp);
			RmTree(Backup);
			RemoveAsideFiles(Root);
			Log(py::str("开始准备新插件: {0}").format(Temp));
			CopyTree(Source, Temp, py::str("准备新插件"));
			Unlock(Temp);
			CheckPackage(Temp);
			const py::object Copied = Steps.VersionText(Temp);
			if (!Steps.VKey(Copied).equal(Steps.VKey(Version)))
			{
				Raise(PyExc_RuntimeError, py::str("临时目录版本 {0} 与发布版本 {1} 不一致").format(Copied, Version));
			}
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOrdinaryError(Error))
			{
				throw;
			}
			const py::str Text = ErrorText(Error);
			const bool bCancelled = Error.matches(CancelledType());
			RmTree(Temp);
			if (bCancelled)
			{
				Log(py::str("{0}，本地插件未做任何改动").format(Text));
			}
			else
			{
				Alert(py::str("准备新插件失败，本地插件未做任何改动。\n\n{0}").format(Text), true);
			}
			return false;
		}

		long long Held = 0;
		try
		{
			Os.attr("rename")(Root, Backup);
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOsError(Error))
			{
				throw;
			}
			Log(py::str("插件目录被占用，改为原地覆盖: {0}").format(ErrorText(Error)));
			const FOverwriteResult Overwrite = OverwriteInPlace(Root, Temp);
			RmLeftover(Temp);
			if (!Overwrite.Failed.empty())
			{
				py::list Names;
				for (const std::string& Failed : Overwrite.Failed)
				{
					Names.append(py::str(Failed));
				}
				LogErr(py::str("未能替换的文件: {0}").format(py::str(", ").attr("join")(Names)));
				if (Overwrite.NotRestored.empty())
				{
					Alert(py::str("有 {0} 个文件无法替换，已恢复旧版本，插件未更新。\n请关闭编辑器后重试更新。").format(Overwrite.Failed.size()), true);
					return false;
				}
				py::list Lines;
				for (const auto& [Name, Aside] : Overwrite.NotRestored)
				{
					Lines.append(py::str("  {0}（旧文件现在是 {1}）").format(py::str(Name), py::str(Aside)));
				}
				Alert(py::str("有 {0} 个文件无法替换，插件未更新；恢复旧版本时有 {1} 个旧文件未能放回，插件目录现在新旧混杂:\n{2}\n"
							  "请关闭编辑器，把这些旧文件改回原名后再重试更新。")
						.format(Overwrite.Failed.size(), Overwrite.NotRestored.size(), py::str("\n").attr("join")(Lines)), true);
				return false;
			}
			Held = Overwrite.Held;
			Log(py::str("插件文件已原地替换"));
		}
		if (OsPath().attr("isdir")(Backup).cast<bool>())
		{
			try
			{
				Os.attr("rename")(Temp, Root);
			}
			catch (py::error_already_set& Error)
			{
				if (!IsOsError(Error))
				{
					throw;
				}
				const py::str Text = ErrorText(Error);
				try
				{
					Os.attr("rename")(Backup, Root);
				}
				catch (py::error_already_set& RollbackError)
				{
					if (!IsOsError(RollbackError))
					{
						throw;
					}
					// The backup is the only good copy now, and without the plug-in folder no update runs to restore it.
					Alert(py::str("新插件就位失败，回滚也失败，插件目录现在缺失，放回之前插件不会加载。\n旧版本完好地保存在: {0}\n"
								  "请关闭编辑器，把这个文件夹移回并命名为: {1}\n\n{2}\n{3}")
							.format(Backup, Root, Text, ErrorText(RollbackError)), true);
					return false;
				}
				RmLeftover(Temp);
				Alert(py::str("新插件就位失败，已回滚到旧版本。\n\n{0}").format(Text), true);
				return false;
			}
			RmLeftover(Backup);
			Log("插件目录已整体替换");
		}

		CleanupStalePy(Root, Source);
		Log(py::str("插件已更新到版本 {0}").format(Version));
		const py::str Tip = Held == 0 ? py::str("")
			: py::str("\n\n有 {0} 个被占用的旧文件已改名搁置（通常是正在使用的 dll / pyd），下次更新时删除。").format(Held);
		if (!Steps.Restart())
		{
			Alert(py::str("插件已更新到版本 {0}，请手动重启编辑器生效。{1}").format(Version, Tip), false);
		}
		return true;
	}
}
