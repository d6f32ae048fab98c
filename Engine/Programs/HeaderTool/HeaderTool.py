#!/usr/bin/env python3
"""The header tool: generates the reflection code of one module from its reflected headers.

For each reflected header Foo.h it writes Foo.generated.h (the GENERATED_BODY macros, included last by
Foo.h) and Foo.gen.cpp (the registration of its types), then <Module>.init.gen.cpp (the package) and the
module's type manifest. Files are written only when their content changes."""

import argparse
import hashlib
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from analysis import analyze, register_header  # noqa: E402
from classifier import TypeRegistry  # noqa: E402
from codetext import write_if_changed  # noqa: E402
from emitter import HeaderEmitter, InitEmitter  # noqa: E402
from errors import HeaderError  # noqa: E402
from manifest import load_manifests, write_manifest  # noqa: E402
from parser import parse_header  # noqa: E402

# Must match QM_REFLECTION_MARKUP in cmake/Modules.cmake.
MARKUP_RE = re.compile(r"^[ \t]*(UCLASS|USTRUCT|UENUM|UINTERFACE|DECLARE_DYNAMIC_)", re.MULTILINE)


def split_list(value):
	return [item for item in (value or "").split(";") if item]


def include_path(header, roots):
	header = os.path.abspath(header)
	best = None
	for root in roots:
		root = os.path.abspath(root)
		if header.startswith(root + os.sep) and (best is None or len(root) > len(best)):
			best = root
	if best is None:
		return os.path.basename(header)
	return os.path.relpath(header, best).replace(os.sep, "/")


def parse_arguments(argv):
	parser = argparse.ArgumentParser(description="Generates reflection code for one module.")
	parser.add_argument("--module", required=True, help="module name, e.g. Quillmoor")
	parser.add_argument("--package", required=True, help="package path, e.g. /Script/Quillmoor")
	parser.add_argument("--api", required=True, help="export macro of the module, e.g. QUILLMOOR_API")
	parser.add_argument("--output", required=True, help="folder of the generated files")
	parser.add_argument("--manifest", required=True, help="type manifest written for dependent modules")
	parser.add_argument("--deps", default="", help="';'-separated type manifests of the modules depended on")
	parser.add_argument("--roots", default="", help="';'-separated include roots of the module")
	parser.add_argument("--reflected-list", help="file listing the headers the build generates code for")
	parser.add_argument("headers", nargs="*", help="the module's headers")
	return parser.parse_args(argv)


def read(path):
	with open(path, "r", encoding="utf-8") as handle:
		return handle.read()


def check_reflected_list(list_path, reflected, all_headers):
	"""Keeps the build's list of reflected headers current; fails when a header newly gained markup."""
	if list_path is None:
		return set(all_headers)
	try:
		expected = set(read(list_path).split("\n")) - {""}
	except FileNotFoundError:
		expected = set()
	actual = set(reflected)
	if actual != expected:
		write_if_changed(list_path, "".join(sorted(path + "\n" for path in actual)))
	added = sorted(actual - expected)
	if added:
		raise HeaderError(added[0], 1, "reflection markup found in a header the build files do not know yet; "
			"they are regenerated now: build again")
	return expected


def run(args):
	roots = split_list(args.roots)
	contents = {path: read(path) for path in args.headers}
	reflected = [path for path in args.headers if MARKUP_RE.search(contents[path])]
	declared = check_reflected_list(args.reflected_list, reflected, args.headers)

	registry = TypeRegistry()
	load_manifests(split_list(args.deps), registry)
	headers = []
	for path in reflected:
		header = parse_header(path, include_path(path, roots), contents[path])
		register_header(registry, header, args.module, args.api)
		headers.append(header)
	for header in headers:
		analyze(registry, header)

	outputs = {}
	for header in headers:
		emitter = HeaderEmitter(header, registry, args.module, args.package, args.api)
		base = os.path.splitext(os.path.basename(header.path))[0]
		outputs[base + ".generated.h"] = emitter.generated_header()
		outputs[base + ".gen.cpp"] = emitter.source()
	# Headers that lost their markup keep (empty) outputs until the build files are regenerated.
	for path in sorted(declared - set(reflected)):
		base = os.path.splitext(os.path.basename(path))[0]
		outputs[base + ".generated.h"] = "#pragma once\n"
		outputs[base + ".gen.cpp"] = "\n"

	digest = hashlib.sha1()
	for name in sorted(outputs):
		digest.update(name.encode("utf-8"))
		digest.update(outputs[name].encode("utf-8"))
	raw = digest.digest()
	package_id = [int.from_bytes(raw[index:index + 4], "big") for index in range(0, 16, 4)]
	init = InitEmitter(args.module, args.package, args.api, registry, package_id)
	outputs[args.module + ".init.gen.cpp"] = init.source(headers)

	os.makedirs(args.output, exist_ok=True)
	for name, text in outputs.items():
		write_if_changed(os.path.join(args.output, name), text)
	write_manifest(args.manifest, args.module, args.package, args.api, registry)


def main(argv=None):
	args = parse_arguments(sys.argv[1:] if argv is None else argv)
	try:
		run(args)
	except HeaderError as error:
		print(error, file=sys.stderr)
		return 1
	return 0


if __name__ == "__main__":
	sys.exit(main())
