"""Type manifests: the reflected types of a module, read by the modules that depend on it."""

import json

from codetext import write_if_changed


def load_manifests(paths, registry):
	for path in paths:
		with open(path, "r", encoding="utf-8") as handle:
			data = json.load(handle)
		for name, info in data["types"].items():
			registry.add(name, info)


def write_manifest(path, module, package, api, registry):
	types = {name: info for name, info in registry.types.items() if info.get("module") == module}
	data = {"module": module, "package": package, "api": api, "types": types}
	return write_if_changed(path, json.dumps(data, indent="\t", sort_keys=True) + "\n")
