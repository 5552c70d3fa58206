import os
import subprocess
import sys

import pytest

sys.dont_write_bytecode = True

SOURCE_DIR = os.environ.get('UE_SOURCE_DIR') or os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
HEADER_TOOL = os.path.join(SOURCE_DIR, 'StandIn', 'Programs', 'HeaderTool', 'HeaderTool.py')
sys.path.insert(0, os.path.dirname(HEADER_TOOL))


class HeaderToolRun:
    def __init__(self, completed, output_dir):
        self.returncode = completed.returncode
        self.stderr = completed.stderr
        self.output_dir = output_dir

    def read(self, name):
        with open(os.path.join(self.output_dir, name), encoding='utf-8') as handle:
            return handle.read()


@pytest.fixture
def run_tool(tmp_path):
    """Writes headers into a module folder (Public/) and runs the header tool over them."""
    def run(headers, module='TestModule'):
        public = tmp_path / module / 'Public'
        public.mkdir(parents=True, exist_ok=True)
        paths = []
        for name, text in headers.items():
            path = public / name
            path.write_text(text, encoding='utf-8')
            paths.append(str(path))
        output_dir = tmp_path / 'out'
        completed = subprocess.run([sys.executable, HEADER_TOOL, '--module', module, '--output-dir', str(output_dir)] + paths,
                                   capture_output=True, text=True)
        return HeaderToolRun(completed, str(output_dir))
    return run


@pytest.fixture
def header_path(tmp_path):
    def path(name, module='TestModule'):
        return str(tmp_path / module / 'Public' / name)
    return path
