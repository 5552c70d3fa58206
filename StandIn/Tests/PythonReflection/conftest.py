"""`unreal` for these tests: generated in this process from the reflected test module."""
import pytest


@pytest.fixture(scope="session")
def unreal():
    import standin_pyreflection_fixture
    return standin_pyreflection_fixture.create_unreal_module()


@pytest.fixture(scope="session")
def pythonize_name():
    import standin_pyreflection_fixture
    return standin_pyreflection_fixture.pythonize_name
