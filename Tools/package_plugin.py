# Copyright 青石鹤. All Rights Reserved.
"""Packages the zelToolsUe plug-in folder, or checks a package.

    python package_plugin.py --output <folder> --engine-dir <engine folder>
        copies the plug-in's shipped files (descriptor, Binaries, Content, Resources, Config)
        into <folder>/zelToolsUe and checks the result;
    python package_plugin.py --verify-only <zelToolsUe folder>
        checks a package folder.

Runs under the engine's own Python with the plug-in root (this file's parent's parent) as the
source. Prints one line per step and per problem; exit status 0 when the package is complete,
1 when the check found problems, 2 when the arguments or folders do not allow a run.
"""

import argparse
import glob
import json
import os
import shutil
import sys

PLUGIN_NAME = "zelToolsUe"
SHIPPED_FOLDERS = ("Binaries", "Content", "Resources", "Config")
SKIPPED_NAMES = ("__pycache__", "*.pdb", "*.pyc")


def plugin_root():
    return os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read_descriptor(path):
    """The descriptor's JSON (UTF-8, or UTF-16 with a byte-order mark)."""
    with open(path, "rb") as file:
        data = file.read()
    encoding = "utf-16" if data[:2] in (b"\xff\xfe", b"\xfe\xff") else "utf-8-sig"
    return json.loads(data.decode(encoding))


def package_problems(package):
    """What a package folder lacks of the descriptor and the files the plug-in needs to load."""
    if not os.path.isdir(package):
        return ["不是文件夹: " + package]
    problems = []
    descriptors = glob.glob(os.path.join(glob.escape(package), "*.uplugin"))
    if not descriptors:
        problems.append("缺少插件描述文件 *.uplugin")
    for descriptor in descriptors:
        try:
            content = read_descriptor(descriptor)
            if not isinstance(content, dict) or not content.get("Modules"):
                problems.append("描述文件没有 Modules: " + os.path.basename(descriptor))
        except (OSError, ValueError) as error:
            problems.append("描述文件无法读取: {0} ({1})".format(os.path.basename(descriptor), error))
    binaries = os.path.join(package, "Binaries", "Win64")
    if not os.path.isfile(os.path.join(binaries, "UnrealEditor.modules")):
        problems.append("缺少 Binaries/Win64/UnrealEditor.modules")
    if not glob.glob(os.path.join(glob.escape(binaries), "*.dll")):
        problems.append("缺少 Binaries/Win64/*.dll")
    if not os.path.isfile(os.path.join(package, "Content", "Python", "init_unreal.py")):
        problems.append("缺少 Content/Python/init_unreal.py")
    return problems


def verify(package):
    print("[verify] 校验: " + package)
    problems = package_problems(package)
    for problem in problems:
        print("[verify] 问题: " + problem)
    print("[verify] 通过" if not problems else "[verify] 未通过，共 {0} 个问题".format(len(problems)))
    return 0 if not problems else 1


def is_inside(path, folder):
    path, folder = os.path.normcase(os.path.abspath(path)), os.path.normcase(os.path.abspath(folder))
    return path == folder or path.startswith(folder.rstrip(os.sep) + os.sep)


def package(output, engine_dir):
    source = plugin_root()
    target = os.path.join(output, PLUGIN_NAME)
    if not os.path.isdir(engine_dir):
        print("[package] 引擎目录不存在: " + engine_dir)
        return 2
    if is_inside(target, source) or is_inside(source, target):
        print("[package] 输出目录不能在插件目录里面，也不能包含插件目录: " + target)
        return 2
    if os.path.exists(target):
        if not glob.glob(os.path.join(glob.escape(target), "*.uplugin")):
            print("[package] 输出位置已有一个不是插件包的 {0}，未改动: {1}".format(PLUGIN_NAME, target))
            return 2
        print("[package] 替换旧的插件包: " + target)
        shutil.rmtree(target)

    print("[package] 引擎: " + engine_dir)
    print("[package] 插件: " + source)
    os.makedirs(target)
    for descriptor in glob.glob(os.path.join(glob.escape(source), "*.uplugin")):
        shutil.copy2(descriptor, target)
    for folder in SHIPPED_FOLDERS:
        if os.path.isdir(os.path.join(source, folder)):
            shutil.copytree(os.path.join(source, folder), os.path.join(target, folder),
                            ignore=shutil.ignore_patterns(*SKIPPED_NAMES))
            print("[package] 已复制 " + folder)
    print("[package] 输出: " + target)
    return verify(target)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Packages or checks the zelToolsUe plug-in folder.")
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--output", help="folder that receives the zelToolsUe package folder")
    mode.add_argument("--verify-only", dest="verify_only", help="zelToolsUe package folder to check")
    parser.add_argument("--engine-dir", dest="engine_dir", help="the engine folder (with --output)")
    args = parser.parse_args(argv)
    if args.output is not None:
        if not args.engine_dir:
            parser.error("--output needs --engine-dir")
        return package(args.output, args.engine_dir)
    if args.engine_dir:
        parser.error("--engine-dir goes with --output only")
    return verify(args.verify_only)


if __name__ == "__main__":
    sys.exit(main())
