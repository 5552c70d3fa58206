"""The header tool: what it refuses (with file:line), and what it writes."""

import os
import textwrap

import pytest

from UhtToolTip import comment_to_tooltip

PROLOGUE = '#pragma once\n#include "CoreMinimal.h"\n#include "UObject/Object.h"\n#include "Sample.generated.h"\n'


def sample(body):
    return PROLOGUE + textwrap.dedent(body)


def line_of(text, needle):
    for number, line in enumerate(text.split('\n'), start=1):
        if needle in line:
            return number
    raise AssertionError('%r not in header' % needle)


UNREADABLE_DECLARATIONS = [
    ('weak pointer member', 'UPROPERTY()\n    TWeakObjectPtr<UObject> Owner;', 'TWeakObjectPtr', 'not supported'),
    ('standard container', 'UPROPERTY()\n    std::vector<int32> Values;', 'std', 'Unrecognized type'),
    ('unknown property specifier', 'UPROPERTY(EditSometimes)\n    int32 Value;', 'EditSometimes', "Unknown variable specifier 'EditSometimes'"),
    ('raw namespaced enum member', 'UPROPERTY()\n    ELegacy::Type Value;', 'Type Value', 'TEnumAsByte'),
    ('bit field bool', 'UPROPERTY()\n    uint8 bFlag : 1;', 'bFlag', 'bit field'),
    ('nested container', 'UPROPERTY()\n    TArray<TArray<int32>> Grid;', 'Grid', 'nested containers'),
    ('object by value', 'UPROPERTY()\n    UObject Thing;', 'Thing', 'object class'),
    ('unsigned int spelling', 'UPROPERTY()\n    unsigned int Count;', 'Count', 'sized integer'),
    ('two edit specifiers', 'UPROPERTY(EditAnywhere, VisibleAnywhere)\n    int32 Value;', 'VisibleAnywhere', 'more than one edit'),
    ('unknown function specifier', 'UFUNCTION(BlueprintMaybe)\n    static void Run();', 'BlueprintMaybe', "Unknown function specifier"),
    ('unparsed default argument', 'UFUNCTION(BlueprintCallable)\n    static void Run(FGuid Where = FGuid(1, 2, 3, 4));', 'Where', 'C++ Default parameter not parsed'),
    ('reflected member under a platform condition', '#if PLATFORM_WINDOWS\n    UPROPERTY()\n    int32 Value;\n#endif', 'UPROPERTY', 'PLATFORM_WINDOWS'),
    ('native event', 'UFUNCTION(BlueprintNativeEvent)\n    void Happen();', 'BlueprintNativeEvent', 'not supported'),
]


@pytest.mark.parametrize('label, member, marker, message', UNREADABLE_DECLARATIONS, ids=[case[0] for case in UNREADABLE_DECLARATIONS])
def test_unreadable_declaration_is_an_error_naming_file_and_line(run_tool, header_path, label, member, marker, message):
    header = sample('''
        UENUM()
        namespace ELegacy { enum Type { A, B }; }

        UCLASS()
        class USample : public UObject
        {
            GENERATED_BODY()
        public:
            %s
        };
        ''' % member.replace('\n', '\n            '))
    result = run_tool({'Sample.h': header})
    assert result.returncode != 0
    line = line_of(header, marker)
    assert '%s:%d: error: ' % (header_path('Sample.h'), line) in result.stderr
    assert message in result.stderr
    assert not os.path.exists(os.path.join(result.output_dir, 'Sample.generated.h'))


def test_missing_generated_include_is_an_error_at_the_first_declaration(run_tool, header_path):
    header = '#pragma once\n#include "CoreMinimal.h"\n\n/** A struct. */\nUSTRUCT()\nstruct FSample\n{\n    GENERATED_BODY()\n};\n'
    result = run_tool({'Sample.h': header})
    assert result.returncode != 0
    assert '%s:5: error: ' % header_path('Sample.h') in result.stderr
    assert "Expected an include at the top of the header: '#include \"Sample.generated.h\"'" in result.stderr


def test_generated_include_must_be_the_last_include(run_tool, header_path):
    header = '#pragma once\n#include "Sample.generated.h"\n#include "CoreMinimal.h"\nUSTRUCT()\nstruct FSample\n{\n    GENERATED_BODY()\n};\n'
    result = run_tool({'Sample.h': header})
    assert result.returncode != 0
    assert '%s:3: error: ' % header_path('Sample.h') in result.stderr
    assert 'should always be the last #include' in result.stderr


def test_missing_generated_body_is_an_error(run_tool, header_path):
    header = sample('''
        UCLASS()
        class USample : public UObject
        {
        public:
            UPROPERTY()
            int32 Value;
        };
        ''')
    result = run_tool({'Sample.h': header})
    assert result.returncode != 0
    assert '%s:%d: error: Expected a GENERATED_BODY()' % (header_path('Sample.h'), line_of(header, 'UCLASS')) in result.stderr


def test_errors_of_every_header_are_reported(run_tool, header_path):
    bad = sample('USTRUCT()\nstruct FSample\n{\n    GENERATED_BODY()\n    UPROPERTY()\n    TSoftObjectPtr<UObject> Soft;\n};\n')
    other = bad.replace('Sample.generated.h', 'Other.generated.h').replace('FSample', 'FOther')
    result = run_tool({'Sample.h': bad, 'Other.h': other})
    assert result.returncode != 0
    assert header_path('Sample.h') + ':' in result.stderr
    assert header_path('Other.h') + ':' in result.stderr


def test_generated_body_macro_is_named_after_file_and_line(run_tool):
    header = sample('''
        USTRUCT(BlueprintType)
        struct FSample
        {
            GENERATED_BODY()

            UPROPERTY(BlueprintReadWrite, Category = "Sample")
            TMap<FString, bool> Options;
        };

        UCLASS()
        class USampleLibrary : public UObject
        {
            GENERATED_BODY()
        public:
            UFUNCTION(BlueprintCallable, Category = "Sample")
            static void Register(const FString& Label, const FString& SubMenu = TEXT(""));
        };
        ''')
    result = run_tool({'Sample.h': header})
    assert result.returncode == 0, result.stderr
    generated = result.read('Sample.generated.h')
    assert '#define CURRENT_FILE_ID FID_TestModule_Public_Sample_h' in generated
    struct_line = line_of(header, 'struct FSample') + 2
    class_line = line_of(header, 'class USampleLibrary') + 2
    assert '#define FID_TestModule_Public_Sample_h_%d_GENERATED_BODY' % struct_line in generated
    assert '#define FID_TestModule_Public_Sample_h_%d_GENERATED_BODY' % class_line in generated
    assert 'DECLARE_FUNCTION(execRegister);' in generated

    source = result.read('Sample.gen.cpp')
    assert '#include "%s"' % os.path.join(os.path.dirname(result.output_dir), 'TestModule', 'Public', 'Sample.h') in source
    assert 'TScriptMapOps<TMap<FString, bool>>::Get()' in source
    assert 'TEXT("CPP_Default_SubMenu"), TEXT("")' in source
    init = result.read('TestModule.init.gen.cpp')
    assert 'TEXT("/Script/TestModule")' in init


def test_outputs_are_rewritten_only_when_they_change(run_tool):
    header = sample('USTRUCT()\nstruct FSample\n{\n    GENERATED_BODY()\n    UPROPERTY()\n    int32 Value = 0;\n};\n')
    first = run_tool({'Sample.h': header})
    assert first.returncode == 0, first.stderr
    path = os.path.join(first.output_dir, 'Sample.gen.cpp')
    os.utime(path, (1000000000, 1000000000))
    second = run_tool({'Sample.h': header})
    assert second.returncode == 0
    assert os.path.getmtime(path) == 1000000000
    third = run_tool({'Sample.h': header.replace('int32 Value', 'int64 Value')})
    assert third.returncode == 0
    assert os.path.getmtime(path) != 1000000000
    assert 'FInt64Property' in third.read('Sample.gen.cpp')


def test_editor_module_of_a_plugin_gets_an_editor_only_package(run_tool, tmp_path):
    (tmp_path / 'Sample.uplugin').write_text('{"Modules": [{"Name": "TestModule", "Type": "Editor"}]}', encoding='utf-8')
    header = sample('USTRUCT()\nstruct FSample\n{\n    GENERATED_BODY()\n};\n')
    result = run_tool({'Sample.h': header})
    assert result.returncode == 0, result.stderr
    assert '0x00000050u' in result.read('TestModule.init.gen.cpp')


TOOLTIP_CASES = [
    ('/** One line. */', 'One line.'),
    ('/**\n * First.\n *\n * Second.\n */', 'First.\n\nSecond.'),
    ('/**\n\t * Registers an entry.\n\t * @param Label  menu text\n\t * @return nothing\n\t */', 'Registers an entry.\n@param Label  menu text\n@return nothing'),
    ('// Line one\n// line two', 'Line one\nline two'),
    ('/** 中文说明。 */', '中文说明。'),
    ('/**   */', ''),
]


@pytest.mark.parametrize('comment, tooltip', TOOLTIP_CASES)
def test_comment_to_tooltip(comment, tooltip):
    assert comment_to_tooltip(comment) == tooltip
