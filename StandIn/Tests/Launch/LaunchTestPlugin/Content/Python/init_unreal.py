import unreal

unreal.log("LaunchTestPlugin init_unreal ran 启动")
