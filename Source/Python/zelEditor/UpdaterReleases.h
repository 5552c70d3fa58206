// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The release server client: TLS context, requests that carry the token only to the server's own
// https origin, JSON queries, the newest published release and the engine-matched asset choice.

#include "UpdaterDialogs.h"
#include "UpdaterQueryBounds.h"

namespace ZelUpdater
{
	/** None (the platform's verifying default) with SSL_VERIFY on; otherwise a context that checks nothing. */
	inline py::object HttpSsl(const FSettings& Settings)
	{
		if (Settings.bSslVerify)
		{
			return py::none();
		}
		const py::object Ssl = Std("ssl");
		py::object Context = Ssl.attr("SSLContext")(Ssl.attr("PROTOCOL_TLS_CLIENT"));
		Context.attr("check_hostname") = false;
		Context.attr("verify_mode") = Ssl.attr("CERT_NONE");
		return Context;
	}

	/** (scheme, host, port) of an address, lower-cased, with the scheme's default port filled in. */
	inline py::tuple OriginOf(const py::handle& Url)
	{
		const py::object Parts = Std("urllib.parse").attr("urlsplit")(Url);
		const py::str Scheme = py::str(Parts.attr("scheme")).attr("lower")();
		py::object Port = Parts.attr("port");
		if (Port.is_none())
		{
			Port = py::int_(Scheme.equal(py::str("https")) ? 443 : Scheme.equal(py::str("http")) ? 80 : 0);
		}
		return py::make_tuple(Scheme, TextOf(Parts.attr("hostname")).attr("lower")(), Port);
	}

	inline bool IsHttps(const py::handle& Url)
	{
		return py::object(OriginOf(Url)[0]).equal(py::str("https"));
	}

	/** A GET request; the token goes only to HOST's own https origin and never along a redirect. */
	inline py::object HttpRequest(const py::object& Url, const FSettings& Settings)
	{
		if (Settings.bTokenRefused)
		{
			Raise(PyExc_RuntimeError, py::str("安装设置里的 TOKEN 含有控制字符（如换行），不能使用，未发出请求；请在安装设置里改正"));
		}
		py::object Request = Std("urllib.request").attr("Request")(Url);
		if (py::len(Settings.Token) > 0 && IsHttps(Url) && OriginOf(Url).equal(OriginOf(Settings.Host)))
		{
			Request.attr("add_unredirected_header")("Authorization", py::str("token {0}").format(Settings.Token));
		}
		return Request;
	}

	/** A redirect handler that follows redirects only to https addresses (the request's token is never carried along). */
	inline py::object HttpsOnlyRedirect()
	{
		const py::object Base = Std("urllib.request").attr("HTTPRedirectHandler");
		py::object Class = Std("builtins").attr("type")("HttpsOnlyRedirectHandler", py::make_tuple(Base), py::dict());
		Class.attr("redirect_request") = py::cpp_function(
			[](const py::object& Self, const py::object& Req, const py::object& Fp, const py::object& Code, const py::object& Msg,
				const py::object& Headers, const py::object& NewUrl) -> py::object
			{
				if (!IsHttps(NewUrl))
				{
					const py::str Text = py::str("拒绝跳转到非 https 地址: {0}").format(NewUrl);
					PyErr_SetObject(Std("urllib.error").attr("URLError").ptr(), py::make_tuple(Text).ptr());
					throw py::error_already_set();
				}
				return Std("urllib.request").attr("HTTPRedirectHandler").attr("redirect_request")(Self, Req, Fp, Code, Msg, Headers, NewUrl);
			},
			py::name("redirect_request"), py::is_method(Class));
		return Class();
	}

	/** Sends a request with the run's TLS context (or through HttpsHandler); redirects are followed only to https addresses. */
	inline py::object OpenUrl(const py::object& Request, const py::object& Timeout, const FSettings& Settings, const py::object& HttpsHandler = py::none())
	{
		const py::object UrlRequest = Std("urllib.request");
		const py::object Https = HttpsHandler.is_none() ? UrlRequest.attr("HTTPSHandler")(py::arg("context") = HttpSsl(Settings)) : HttpsHandler;
		const py::object Opener = UrlRequest.attr("build_opener")(Https, HttpsOnlyRedirect());
		return Opener.attr("open")(Request, py::arg("timeout") = Timeout);
	}

	/** An HTTP error status carries the open response; it is closed once the error has been reported. */
	inline void CloseErrorResponse(const py::error_already_set& Error)
	{
		if (Error.matches(Std("urllib.error").attr("HTTPError").ptr()))
		{
			Error.value().attr("close")();
		}
	}

	inline void RequireHost(const FSettings& Settings)
	{
		if (py::len(Settings.Host) == 0)
		{
			Raise(PyExc_RuntimeError, py::str("没有配置发布源地址（HOST），请在安装设置里填写"));
		}
		if (!IsHttps(Settings.Host))
		{
			Raise(PyExc_RuntimeError, py::str("发布源地址（HOST）不是 https 地址，拒绝访问: {0}").format(Settings.Host));
		}
	}

	/** The decoded JSON of API + Path; Timeout bounds the whole query, each socket read also waits no longer than QueryReadTimeoutSeconds. */
	inline py::object ApiGet(const py::object& Path, const py::object& Timeout, const FSettings& Settings)
	{
		RequireHost(Settings);
		const py::object Url = Settings.Api.attr("__add__")(Path);
		Log(py::str("请求发布接口: {0}").format(Url));
		const double Seconds = py::float_(Timeout).cast<double>();
		FQueryDeadline Query;
		Query.Deadline = Std("time").attr("monotonic")().cast<double>() + Seconds;
		Query.LateText = py::str("发布接口在 {0} 秒内没有答完，已放弃").format(Timeout);
		const py::object Response = OpenUrl(HttpRequest(Url, Settings), py::float_(std::min(Seconds, QueryReadTimeoutSeconds)), Settings,
			DeadlineHttpsHandler(HttpSsl(Settings), Query));
		const py::object Body = WithClosing(Response, [&Response]() { return py::object(ReadAnswer(Response)); });
		return Std("json").attr("loads")(Body.attr("decode")("utf-8"));
	}

	/** The newest published release: "/releases/latest", or the first published one of the ten newest when that fails. */
	inline py::object LatestRelease(const FSettings& Settings)
	{
		RequireHost(Settings);
		try
		{
			return ApiGet(py::str("/releases/latest"), py::int_(120), Settings);
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOrdinaryError(Error))
			{
				throw;
			}
			LogErr(py::str("releases/latest 失败，改用列表接口: {0}").format(Error.value()));
			CloseErrorResponse(Error);
		}
		const py::object Releases = ApiGet(py::str("/releases?limit=10"), py::int_(60), Settings);
		for (const py::handle Release : Releases)
		{
			if (!py::bool_(Member(Release, "draft")).cast<bool>() && !py::bool_(Member(Release, "prerelease")).cast<bool>())
			{
				return py::reinterpret_borrow<py::object>(Release);
			}
		}
		Raise(PyExc_RuntimeError, py::str("发布仓库里没有可用的正式版本（草稿/预发布会被跳过）"));
	}

	/** major.minor of the running editor, leading zeros kept; empty when it cannot be read. */
	inline py::str EngineKey()
	{
		py::list Runs;
		try
		{
			Runs = Std("re").attr("findall")("[0-9]+", py::str(Unreal().attr("SystemLibrary").attr("get_engine_version")()));
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOrdinaryError(Error))
			{
				throw;
			}
		}
		if (Runs.size() < 2)
		{
			return py::str("");
		}
		return py::str("{0}.{1}").format(Runs[0], Runs[1]);
	}

	/** Whether an asset name carries the engine key as 5.5, 5_5, 5-5 or 55 with no digit around it. */
	inline bool HasEngine(const py::object& Name, const py::object& Key)
	{
		const py::str KeyText = TextOf(Key);
		if (Name.is_none() || py::len(KeyText) == 0 || !KeyText.attr("__contains__")(".").cast<bool>())
		{
			return false;
		}
		const py::list Parts = KeyText.attr("split")(".", 1);
		const py::object Re = Std("re");
		const py::str Pattern = py::str("(?<![0-9]){0}[._-]?{1}(?![0-9])").format(Re.attr("escape")(Parts[0]), Re.attr("escape")(Parts[1]));
		return !Re.attr("search")(Pattern, py::str(Name).attr("lower")()).is_none();
	}

	inline py::str NameOf(const py::handle& Asset)
	{
		return TextOf(Member(Asset, "name"));
	}

	inline py::str JoinNames(const py::list& Assets, const char* Separator)
	{
		py::list Names;
		for (const py::handle Asset : Assets)
		{
			Names.append(NameOf(Asset));
		}
		return py::str(Separator).attr("join")(Names);
	}

	/** The release's zip asset for this installation: by ASSET_NAME, else by the engine key, the tag, or the only zip. */
	inline py::object PickAsset(const py::object& Release, const py::object& Tag, const FSettings& Settings)
	{
		const py::str TagText = TextOf(Tag);
		const py::object Assets = Member(Release, "assets");
		py::list Zips;
		if (!Assets.is_none())
		{
			for (const py::handle Asset : Assets)
			{
				if (NameOf(Asset).attr("lower")().attr("endswith")(".zip").cast<bool>())
				{
					Zips.append(Asset);
				}
			}
		}
		if (Zips.empty())
		{
			Raise(PyExc_RuntimeError, py::str("版本 {0} 里没有 zip 附件").format(TagText));
		}
		if (py::len(Settings.AssetName) > 0)
		{
			for (const py::handle Zip : Zips)
			{
				if (NameOf(Zip).equal(Settings.AssetName))
				{
					return py::reinterpret_borrow<py::object>(Zip);
				}
			}
			Raise(PyExc_RuntimeError, py::str("版本 {0} 里没有附件 {1}，现有: {2}").format(TagText, Settings.AssetName, JoinNames(Zips, ", ")));
		}
		const py::str Key = EngineKey();
		const py::str ShownKey = py::len(Key) > 0 ? Key : py::str("未知");
		py::list Hits;
		for (const py::handle Zip : Zips)
		{
			if (HasEngine(NameOf(Zip), Key))
			{
				Hits.append(Zip);
			}
		}
		if (Hits.size() == 1)
		{
			return Hits[0];
		}
		if (Hits.size() > 1)
		{
			py::list Narrowed;
			const py::str LowerTag = TagText.attr("lower")();
			for (const py::handle Hit : Hits)
			{
				if (py::len(LowerTag) > 0 && NameOf(Hit).attr("lower")().attr("__contains__")(LowerTag).cast<bool>())
				{
					Narrowed.append(Hit);
				}
			}
			if (Narrowed.size() == 1)
			{
				return Narrowed[0];
			}
			Raise(PyExc_RuntimeError, py::str("版本 {0} 里有多个匹配引擎 {1} 的包，请在 ASSET_NAME 里指定: {2}").format(TagText, Key, JoinNames(Hits, ", ")));
		}
		if (Zips.size() == 1)
		{
			LogErr(py::str("附件名里没有引擎 {0} 的标识，先用唯一的包: {1}").format(ShownKey, NameOf(Zips[0])));
			return Zips[0];
		}
		py::list Lines;
		for (const py::handle Zip : Zips)
		{
			Lines.append(py::str("  {0}").format(NameOf(Zip)));
		}
		Raise(PyExc_RuntimeError, py::str("版本 {0} 里有 {1} 个包，但没有一个标明当前引擎 {2}（附件名需带引擎主次版本，如 -5.8-）:\n{3}")
			.format(TagText, Zips.size(), ShownKey, py::str("\n").attr("join")(Lines)));
	}
}
