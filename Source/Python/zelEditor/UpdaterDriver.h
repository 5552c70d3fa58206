// Copyright 青石鹤. All Rights Reserved.

#pragma once

// One complete update attempt: installed version, newest release, confirmation, download and
// checks in the work folder, install, clean-up of the temporary files.

#include "UpdaterInstall.h"
#include "UpdaterRelaunch.h"
#include "UpdaterRun.h"

namespace ZelUpdater
{
	/** The tag as a file-name part: every character a Windows file name cannot hold becomes "_". */
	inline py::str SafeFileNamePart(const py::object& Tag)
	{
		return py::str(Std("re").attr("sub")(R"([<>:"/\\|?*\x00-\x1f])", "_", Tag));
	}

	inline FInstallSteps InstallStepsOf(const FUpdaterRun& Run, const py::object& Work)
	{
		FInstallSteps Steps;
		Steps.VersionText = [&Run](const py::object& Folder) { return TextOf(Member(Run.VersionOf(Folder), Run.GetSettings().VersionKey.cast<std::string>().c_str())); };
		Steps.VKey = [](const py::object& Version) { return VKey(Version); };
		Steps.Restart = [Work, &Run]() { return Restart(Work, Run.GetSettings().RestartWait); };
		return Steps;
	}

	inline bool UpdateOnce(const FUpdaterRun& Run)
	{
		const FSettings& Settings = Run.GetSettings();
		const std::string VersionKey = Settings.VersionKey.cast<std::string>();

		const py::object Root = Run.PluginRoot();
		if (Root.is_none() || !py::bool_(Root))
		{
			Alert(py::str("未能定位本地插件目录（找不到 .uplugin 文件），已终止更新。"), true);
			return false;
		}

		py::str LocalVer;
		try
		{
			LocalVer = TextOf(Member(Run.VersionOf(Root), VersionKey.c_str()));
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOrdinaryError(Error))
			{
				throw;
			}
			Alert(py::str("读取本地版本信息失败:\n{0}").format(Error.value()), true);
			return false;
		}
		Log(py::str("本地版本: {0}，发布源: {1}/{2}").format(LocalVer, Settings.Owner, Settings.Repo));

		py::object Release;
		py::str Tag;
		py::object Asset;
		try
		{
			Release = Run.LatestRelease();
			Tag = TextOf(Member(Release, "tag_name"));
			Asset = Run.PickAsset(Release, Tag);
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOrdinaryError(Error))
			{
				throw;
			}
			Alert(py::str("访问发布源失败:\n{0}\n\n{1}/{2}/{3}/releases").format(Error.value(), Settings.Host, Settings.Owner, Settings.Repo), true);
			return false;
		}
		Log(py::str("发布源最新版本: {0}（{1}）").format(Tag, TextOf(Member(Release, "name"))));

		if (VKey(Tag) <= VKey(LocalVer))
		{
			Alert(py::str("当前版本：{0}\n发布源版本：{1}\n\n已是最新版本，无需更新。").format(LocalVer, Tag), false);
			Log(py::str("本地版本 {0} 不低于发布源 {1}，跳过更新").format(LocalVer, Tag));
			return false;
		}

		const long long Size = AssetSize(Member(Asset, "size"));
		const py::str Message = py::str("当前版本：{0}\n发布源版本：{1}\n发布包：{2}（{3:.1f} MB）\n").format(
			LocalVer, Tag, TextOf(Member(Asset, "name")), static_cast<double>(Size) / 1048576.0)
			+ py::str("\n更新会整目录替换本插件，完成后自动重启编辑器\n下载/解压/覆盖时会显示进度条，可以中途取消\n\n是否更新");
		if (!Confirm(Message))
		{
			Log("取消更新");
			return false;
		}

		const py::object Work = WorkDir(Root);
		const py::object ZipPath = OsPath().attr("join")(Work, py::str("zelToolsUe_{0}.zip").format(SafeFileNamePart(Tag)));
		const py::object Pkg = OsPath().attr("join")(Work, "package");

		try
		{
			Run.Download(TextOf(Member(Asset, "browser_download_url")), ZipPath, py::str("下载发布包"), py::int_(Size));
			const py::tuple Found = Run.ZipUplugin(ZipPath);
			const py::str Inside = TextOf(Member(Found[1], VersionKey.c_str()));
			if (!VKey(Inside).equal(VKey(Tag)))
			{
				Raise(PyExc_RuntimeError, py::str("包内版本 {0} 与发布版本 {1} 不一致，拒绝安装").format(Inside, Tag));
			}
			const py::str Warning = EngineMismatch(Found[1]);
			if (py::len(Warning) != 0)
			{
				Raise(PyExc_RuntimeError, Warning + py::str("，请让发布者提供对应引擎版本的包"));
			}
			Run.ExtractZip(ZipPath, Pkg);
			CheckPackage(Pkg);
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOrdinaryError(Error))
			{
				throw;
			}
			const py::str Text = py::str(Error.value());
			if (Error.matches(CancelledType()))
			{
				RmTree(Pkg);
				RmFile(ZipPath);
				Log(py::str("{0}，本地插件未做任何改动").format(Text));
				return false;
			}
			RmTree(Pkg);
			Alert(py::str("准备发布包失败，本地插件未做任何改动。\n\n{0}").format(Text), true);
			return false;
		}

		const bool bOk = Install(Root, Pkg, Tag, InstallStepsOf(Run, Work));
		RmTree(Pkg);
		RmFile(ZipPath);
		return bOk;
	}
}
