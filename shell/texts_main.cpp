// Menu captions, the caption's file label and the status bar words of the main window.
#include "shell/shell_texts.h"

namespace r4mxt::ui {
namespace {

// Each entry is one caption under its lookup id, followed by its English and Chinese text. An "&"
// marks the letter Qt underlines as the keyboard mnemonic, so the Chinese captions carry it as a
// Latin letter in parentheses after the word. The undo.* words carry no "&", so spliced into the
// "%1" of menu.UndoStep or menu.RedoStep they add no second mnemonic to the caption. The ids
// differ in case (mnu, Mnu, MNU-less "main.") and must be kept exactly as written.
constexpr TextEntry kMainWindowTexts[] = {
    {"mnuFile", "&File", "文件&F"},
    {"mnuFileNew", "&New", "新建(&N)"},
    {"mnuFileOpen", "&Open", "打开(&O)"},
    {"mnuFileSave", "&Save", "保存(&S)"},
    {"mnuFileSaveAs", "Save &As", "另存为(&A)"},
    {"mnuFilePrint", "&Print", "打印(&P)"},
    {"mnuFileExit", "E&xit", "退出(&X)"},
    {"mnuModel", "&Model", "机型(&M)"},
    {"mnuModelInfo", "&Model Information", "机型信息(&M)"},
    {"MnuCHEdit", "&Channel Edit", "信道编辑(&C)"},
    {"MnuCHCut", "Cut(&X)", "剪切(&X)"},
    {"MnuCHCopy", "Copy(&C)", "复制(&C)"},
    {"MnuCHPaste", "Paste(&V)", "粘帖(&V)"},
    {"MnuCHDelete", "Delete(&D)", "删除(&D)"},
    {"mnuEdit", "&Edit", "编辑(E)"},
    {"mnuUndo", "&Undo", "撤销(&U)"},
    {"mnuRedo", "&Redo", "重做(&R)"},
    // The Undo and Redo entries name the step they take back or do again.
    {"menu.UndoStep", "&Undo %1", "撤销%1(&U)"},
    {"menu.RedoStep", "&Redo %1", "重做%1(&R)"},
    {"undo.Edit", "channel edit", "信道编辑"},
    {"undo.Cut", "cut", "剪切"},
    {"undo.Paste", "paste", "粘贴"},
    {"undo.Delete", "delete", "删除"},
    {"undo.Batch", "batch edit", "批量编辑"},
    {"mnuChannelInfo", "&Channel Information", "信道信息(&C)"},
    {"mnuOptFeature", "&Function Setup", "功能设定(&O)"},
    {"mnuKeyAssignm", "&Key Setting", "键设置(&K)"},
    {"mnuScanInfo", "&Scan Information", "扫描信息(&S)"},
    {"mnuEmbeddedMsg", "Embedded &Message", "嵌入信息(&M)"},
    {"mnuEMG", "&Local Message", "本机信息(&L)"},
    {"mnuTestData", "Test Data &Information", "测试数据(&I)"},
    {"MnuBatch", "&Batch ChannelEdit", "批信道编辑(&B)"},
    {"mnuProgram", "&Program", "编程(&P)"},
    {"mnuReadFromRadio", "&Read from Radio", "从对讲机读取数据(&R)"},
    {"mnuWriteToRadio", "&Write to Radio", "向对讲机写入数据(&W)"},
    {"MnuProPassWord", "&PassWord", "密码(&P)"},
    {"mnuSet", "&Setting", "设置(&S)"},
    {"mnuComm", "Set &COM", "串口设置(&C)"},
    {"mnuLanguage", "Set &Language", "语言设置(&L)"},
    {"mnuView", "&View", "视图(&V)"},
    {"mnuTreeView", "Tree &View", "树视图(&V)"},
    {"mnuViewToolbar", "&Toolbar", "工具栏(&T)"},
    {"mnuViewStatusBar", "&Status Bar", "状态栏(&S)"},
    {"mnuWindow", "&Window", "窗口(&W)"},
    {"mnuWindowCascade", "&Cascade", "层叠(&C)"},
    {"mnuCloseAll", "Close All &Windows", "关闭所有窗口(&W)"},
    {"mnuHelp", "&Help", "帮助(&H)"},
    {"mnuHelpAbout", "&About ZEB_R4MXT", "关于 ZEB_R4MXT(&A)"},
    {"main.FileName", "File Name", "文件名"},
    {"main.PortWord", "COM", "通信口"},
    {"main.ClosePane", "Close", "关闭"},
};

} // namespace

// The span views the namespace-scope constexpr array, which has static storage, so it stays valid
// for the whole run and lists the entries in the order written above.
std::span<const TextEntry> MainWindowTexts() {
    return kMainWindowTexts;
}

} // namespace r4mxt::ui
