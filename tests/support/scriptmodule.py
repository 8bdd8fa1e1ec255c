"""A script of the project run as a module, for the tests that call its functions: a file
of Python whose name need not end in .py (script/make-release, script/make-pictures) or
that lies outside every test folder (tests/e2e/shards.py, tests/summarise.py)."""
import importlib.machinery
import importlib.util
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def load(path):
    """The script at `path` (relative to the project's root) as a fresh module, named by
    its file name with "-" as "_"; its `if __name__ == "__main__"` part does not run."""
    full = os.path.join(ROOT, path)
    name = os.path.basename(path).removesuffix(".py").replace("-", "_")
    loader = importlib.machinery.SourceFileLoader(name, full)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(name, loader))
    loader.exec_module(module)
    return module
