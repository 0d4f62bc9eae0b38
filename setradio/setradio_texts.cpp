/*
 * Holds the group tool's texts as one constant table of {id, English, Chinese} entries and serves
 * it in two ways: SetRadioTexts hands out the whole table as a span, and ToolText looks up a
 * single id and turns the text for the chosen language into a QString. The table exists only in
 * this file and never changes, so both functions read the same data for the whole run and need no
 * set-up or call order. Ids are grouped by dotted prefixes (text.N, flag.N, status.*, msg.*). A
 * few texts carry %1 or %2 markers that stay in the returned string as they are.
 */
#include "setradio/setradio_texts.h"

#include <array>

namespace r4mxt::setradio {

namespace {

// The 55 is the exact number of entries below. Adding an entry means raising it: extra
// initialisers do not compile, and too few would leave default-made entries at the end of the
// table.
constexpr std::array<TextEntry, 55> kTexts{{
    {"title", "ZEB_R4MXT_SetRadio", "ZEB_R4MXT_SetRadio"},
    {"radio_count", "Radio Count:", "写入台数："},
    {"radio_no", "Radio No.:", "当前台数："},
    {"mulwrite", "&MulWrite", "写入多台(&M)"},
    {"stop_mulwrite", "Stop &MulWrite", "停止写入多台(&M)"},
    {"read", "&Read", "读出(&R)"},
    {"write", "&Write", "写入(&W)"},
    {"close", "&Close", "关闭(&C)"},
    {"com_port", "Com Port:", "串口选择:"},
    {"radio_type", "Radio Type", "机型"},
    {"frequency", "Frequency", "频段"},
    {"dealer_info", "Dealer Information", "经销商信息"},
    // The text boxes Text1(0)..Text1(12).
    {"text.0", "Area Code", "销售区号"},
    {"text.1", "Serial Number", "序列号"},
    {"text.2", "Producted Date", "出厂日期"},
    {"text.3", "Maintained Date", "维修日期"},
    {"text.4", "Maintained Description", "维修原因"},
    {"text.5", "Version", "固件版本"},
    {"text.6", "Manufacture Code", "生产批号"},
    {"text.7", "User Code", "客户代码"},
    {"text.8", "Dealer Code", "经销商代码"},
    {"text.9", "Stock Date", "入库日期"},
    {"text.10", "Sell Date", "销售日期"},
    {"text.11", "Seller", "经手人"},
    {"text.12", "Program PassWord", "写频密码"},
    // The check boxes Check1..Check6.
    {"flag.0", "Radio", "收音机"},
    {"flag.1", "Upend", "倒放"},
    {"flag.2", "Factory", "工厂模式"},
    {"flag.3", "Squelch 2(Otherwise Squelch 1)", "静噪2(不选择为静噪1)"},
    {"flag.4", "Shock", "震动"},
    {"flag.5", "Compander", "压扩"},
    {"status.writing", "Writting Data...", "正在写设置数据..."},
    {"status.waiting", "Waitting next...", "请换下一台机器..."},
    {"status.same_radio", "This radio was written already: connect the next radio.",
     "这台机器已经写过：请换下一台机器。"},
    {"every_field", "Write every field", "写入全部字段"},
    {"every_field.tip",
     "Writes all flags and texts to every radio, advancing the serial number radio by radio, "
     "and reads them back to check them. Off: only the \"Radio\" flag is written.",
     "向每台机器写入全部标志和文字，逐台递增序列号，并读回校验。不选择时只写入“收音机”标志。"},
    {"export_log", "Export Log...", "导出记录..."},
    {"export_filter", "Comma-separated values (*.csv)", "逗号分隔值文件 (*.csv)"},
    // Message boxes.
    {"msg.no_port", "No Com Port!", "没有串口！"},
    {"msg.no_port.hint", "Connect the programming cable and choose its port under \"Com Port:\".",
     "请连接写频线，并在“串口选择”中选择它的串口。"},
    {"msg.cannot_open", "Cannot Open Communication Port.", "无法打开串口。"},
    {"msg.comm_error", "Communication Error!", "通信错误！"},
    {"msg.comm_error.hint",
     "Check that the radio is switched on and the cable is plugged in, then try again.",
     "请检查机器已开机、写频线已连接，然后重试。"},
    {"msg.read_done", "Read Complete!", "读出完成！"},
    {"msg.write_done", "Write Complete!", "写入完成！"},
    {"msg.mulwrite_done", "MulWrite Complete!", "写入多台完成！"},
    {"msg.check_failed", "The radio holds other data than was written.",
     "机器中的数据与写入的数据不同。"},
    {"msg.check_failed.hint", "Write this radio again; if it fails again, set it aside.",
     "请重新写入这台机器；如果再次失败，请把它放在一边。"},
    {"msg.overwrite", "Frequencys is different. Overwrite?", "频段类型不同。是否覆盖？"},
    {"msg.bad_count", "\"Radio Count:\" must be a number from 1 to 99999.",
     "“写入台数”必须是 1 到 99999 之间的数字。"},
    {"msg.log_failed", "The production log could not be written: %1", "无法写入生产记录：%1"},
    {"msg.log_failed.hint", "The radio itself was written; note it by hand.",
     "机器本身已写入；请手工记下。"},
    {"msg.log_unreadable", "The production log could not be read: %1", "无法读取生产记录：%1"},
    {"msg.export_failed", "The log could not be saved as %1. Choose another folder or name.",
     "无法把记录保存为 %1。请选择其他文件夹或文件名。"},
    {"msg.export_done", "%1 radios exported to %2.", "已把 %1 台机器的记录导出到 %2。"},
}};

} // namespace

// The span views the static array itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const TextEntry> SetRadioTexts() {
    return kTexts;
}

QString ToolText(std::string_view id, int languageIndex) {
    // The search covers this tool's table alone, so an id here is found even if another table uses
    // the same name.
    const TextEntry* entry = FindText(kTexts, id);
    // An unknown id falls back to its own characters, built from data() and size() because a
    // string_view need not end in a null; for example ToolText("msg.nope", 1) gives "msg.nope",
    // which makes a missing entry visible.
    return entry ? QString::fromUtf8(InLanguage(*entry, languageIndex))
                 : QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
}

} // namespace r4mxt::setradio
