#!/usr/bin/env python3
"""The stand-in's header tool: reads the reflected declarations of a module's headers and
writes, for each header X.h, X.generated.h and X.gen.cpp, plus <Module>.init.gen.cpp (the
registration of the package /Script/<Module>). Files are rewritten only when their content
changes. A declaration it cannot read stops it with "file:line: error: message"."""

import argparse
import json
import os
import sys

# The build runs the tool from the source tree: keep it free of byte-code caches.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from UhtLexer import UhtError  # noqa: E402
from UhtParser import parse_header  # noqa: E402
from UhtCodeGen import HeaderGenerator, module_init_source  # noqa: E402

PKG_CompiledIn = 0x00000010
PKG_EditorOnly = 0x00000040
PKG_Developer = 0x00000080
PKG_UncookedOnly = 0x00000100

_PLUGIN_MODULE_TYPE_FLAGS = {
    'Editor': PKG_EditorOnly,
    'EditorNoCommandlet': PKG_EditorOnly,
    'EditorAndProgram': PKG_EditorOnly,
    'UncookedOnly': PKG_UncookedOnly,
    'Developer': PKG_Developer,
    'DeveloperTool': PKG_Developer,
}


def package_flags_for(module, headers):
    """The flags of /Script/<Module>, from the module's type as the build declares it: the
    plug-in descriptor above its sources, or the engine folder it sits in."""
    flags = PKG_CompiledIn
    if not headers:
        return flags
    path = os.path.abspath(headers[0]).replace('\\', '/')
    if '/Source/Editor/' in path:
        return flags | PKG_EditorOnly
    if '/Source/Developer/' in path:
        return flags | PKG_Developer
    folder = os.path.dirname(path)
    while True:
        try:
            entries = os.listdir(folder)
        except OSError:
            entries = []
        for entry in entries:
            if entry.endswith('.uplugin'):
                try:
                    with open(os.path.join(folder, entry), 'r', encoding='utf-8-sig') as handle:
                        descriptor = json.load(handle)
                except (OSError, ValueError):
                    return flags
                for described in descriptor.get('Modules', []):
                    if described.get('Name') == module:
                        return flags | _PLUGIN_MODULE_TYPE_FLAGS.get(described.get('Type', ''), 0)
                return flags
        parent = os.path.dirname(folder)
        if parent == folder:
            return flags
        folder = parent


def write_if_changed(path, content):
    data = content.encode('utf-8')
    try:
        with open(path, 'rb') as handle:
            if handle.read() == data:
                return False
    except OSError:
        pass
    with open(path, 'wb') as handle:
        handle.write(data)
    return True


def main(argv=None):
    parser = argparse.ArgumentParser(description='Generates reflection code for the headers of a module.')
    parser.add_argument('--module', required=True, help='module name; its package is /Script/<Module>')
    parser.add_argument('--output-dir', required=True, help='folder of the generated files')
    parser.add_argument('headers', nargs='*', help='headers to read')
    args = parser.parse_args(argv)

    api_macro = '%s_API' % args.module.upper()
    failed = False
    outputs = {}
    seen_bases = {}
    models = []
    for header in args.headers:
        base = os.path.splitext(os.path.basename(header))[0]
        if base in seen_bases:
            print('%s:1: error: another header of module %s has the same name: %s' % (header, args.module, seen_bases[base]), file=sys.stderr)
            failed = True
            continue
        seen_bases[base] = header
        try:
            models.append((header, base, parse_header(header)))
        except UhtError as error:
            print('%s:%d: error: %s' % (header, error.line, error.message), file=sys.stderr)
            failed = True
        except OSError as error:
            print('%s:1: error: cannot read the header: %s' % (header, error), file=sys.stderr)
            failed = True
    module_types = {decl.name for _, _, model in models for decl in model.classes + model.structs}
    for header, base, model in models:
        try:
            generator = HeaderGenerator(args.module, model, api_macro, module_types)
            generated_header = generator.generated_header()
            generated_source = generator.generated_source()
        except UhtError as error:
            print('%s:%d: error: %s' % (header, error.line, error.message), file=sys.stderr)
            failed = True
            continue
        outputs['%s.generated.h' % base] = generated_header
        outputs['%s.gen.cpp' % base] = generated_source
    if failed:
        return 1

    outputs['%s.init.gen.cpp' % args.module] = module_init_source(args.module, package_flags_for(args.module, args.headers))
    os.makedirs(args.output_dir, exist_ok=True)
    for name, content in outputs.items():
        write_if_changed(os.path.join(args.output_dir, name), content)
    return 0


if __name__ == '__main__':
    sys.exit(main())
