/*
 * Holds the bilingual text table behind every feature caption and value list, and looks texts up
 * by id. Each entry carries an id and one text per language. A value list packs its entries into
 * one newline-separated string, which the value code splits into choices in stored-value order.
 * Ids are found by a linear search from the start, so the first of two entries with the same id
 * wins. The two language texts of every list here have the same entry count, which lets the value
 * code count entries in one language for both.
 */
#include "feature_texts.h"

#include <algorithm>

namespace r4mxt {
namespace {

// Number lists read the same in both languages.
constexpr const char* kTotWarningList = "5\n6\n7\n8\n9\n10";
// Ten levels; the squelch row keeps the default first value 0, so a stored n shows n for 0 to 9.
constexpr const char* kSquelchList = "0\n1\n2\n3\n4\n5\n6\n7\n8\n9";
// Nine levels paired with a first value of 1 in the VoxLevel row, so a stored 1 is the first entry
// and a stored 0 matches none.
constexpr const char* kVoxLevelList = "1\n2\n3\n4\n5\n6\n7\n8\n9";
// Twenty-eight entries from 0.3 to 3.0, while the VoxDelay row keeps first value 0 and step 1:
// stored 0 shows 0.3, stored 7 shows 1.0 and stored 27 shows 3.0.
constexpr const char* kVoxDelayList =
    "0.3\n0.4\n0.5\n0.6\n0.7\n0.8\n0.9\n1.0\n1.1\n1.2\n1.3\n1.4\n1.5\n1.6\n1.7\n1.8\n1.9\n2.0\n"
    "2.1\n2.2\n2.3\n2.4\n2.5\n2.6\n2.7\n2.8\n2.9\n3.0";
// Nine entries for stored 10 to 50 in steps of 5, counted in the scan rows' tenths of a second.
constexpr const char* kScanTimeList = "1.0\n1.5\n2.0\n2.5\n3.0\n3.5\n4.0\n4.5\n5.0";
// The five steps stand for stored 0 to 4 in the VfoStep row.
constexpr const char* kVfoStepList = "5K\n6.25K\n10K\n12.5K\n25K";
// The third entry has the same spelling as the band text that FeatureShown checks for before it
// shows the band extension setting.
constexpr const char* kBandList = "136 - 174 MHz\n200 - 260 MHz\n400 - 480 MHz\n446 - 447 MHz";
// The time-out timer: "Off", then 15 s steps up to 600 s (the word differs by language).
#define R4MXT_TOT_SECONDS                                                                          \
    "\n15\n30\n45\n60\n75\n90\n105\n120\n135\n150\n165\n180\n195\n210\n225\n240\n255\n270\n285\n"  \
    "300\n315\n330\n345\n360\n375\n390\n405\n420\n435\n450\n465\n480\n495\n510\n525\n540\n555\n"   \
    "570\n585\n600"

// Ids must be unique for FindFeatureText to reach every entry. The TOT list joins its Off word to
// R4MXT_TOT_SECONDS, whose leading newline keeps Off a separate entry. That gives 41 entries:
// stored 0 is off and stored 1 to 40 stand for 15 s to 600 s.
const TextEntry kFeatureTexts[] = {
    // Window captions.
    {"feature.window.FunctionSetup", "Function Setup", "功能设定"},
    {"feature.window.KeySetting", "Key Setting", "键设置"},
    {"feature.window.ScanInformation", "Scan Information", "扫描信息"},
    {"feature.window.EmbeddedMessage", "Embedded Message", "嵌入信息"},

    // Function setup.
    {"feature.TOT", "Time Out Timer(TOT)[s]", "发射限时(TOT)[秒]"},
    {"feature.TOTWarning", "TOT Warnig Time[s]", "发射限时预警时间[秒]"},
    {"feature.SquelchLevel", "Squelch Level", "静噪等级"},
    {"feature.MicSensitivity", "Mic Sensitivity", "麦克风灵敏度"},
    {"feature.VoicePrompt", "Voice Prompt", "语音提示"},
    {"feature.BatterySave", "Battery Save", "省电"},
    {"feature.Beep", "Beep", "按键音"},
    {"feature.ScramblerActivation", "Scrambler Activation", "加密启用"},
    {"feature.ScramblerBackup", "Scrambler Backup", "加密备份"},
    {"feature.PttIdType", "PTT ID Type", "PTT ID 类型"},
    {"feature.PttIdTiming", "PTT ID", "PTT ID"},
    {"feature.BotCode", "Begin of TX", "发射开始码"},
    {"feature.EotCode", "End of TX", "发射结束码"},
    {"feature.VoxFunction", "VOX Function", "声控功能"},
    {"feature.VoxLevel", "VOX Level", "声控等级"},
    {"feature.VoxDelay", "VOX Delay Time[s]", "声控延迟时间[秒]"},
    {"feature.CancelOperation", "Cancel Operation", "取消操作"},
    {"feature.VoxProceedTone", "VOX Proceed Tone", "声控提示音"},
    {"feature.VfoMode", "VFO Mode", "VFO 模式"},
    {"feature.TxPowerAll", "Tx Power Of All Channel", "全部信道发射功率"},
    {"feature.SteNoSignalling", "Eliminate Squelch Tail When No CTCSS/DCS Signaling",
     "无 CTCSS/DCS 信令时消除静噪尾音"},
    {"feature.CallResponse", "Call Response", "呼叫应答"},
    {"feature.Compander", "Compander", "压扩"},
    {"feature.AlertLock", "Alert Locked", "告警键锁定"},
    {"feature.FunctionLock", "Function Locked", "功能键锁定"},
    {"feature.VfoStep", "VFO Step", "VFO 步进"},
    {"feature.VfoLock", "VFO Lock", "VFO 锁定"},
    {"feature.ResetAllowed", "Reset Allowed", "允许复位"},
    {"feature.BandExtension", "Freqency Band Extension", "频段扩展"},
    {"feature.SteType", "Tail Elimination Type", "尾音消除类型"},

    // Key setting: the key names are the same in both languages.
    {"feature.KeyPf1", "PF1", "PF1"},
    {"feature.KeyPf2", "PF2", "PF2"},
    {"feature.KeyPf1Long", "PF1_1s", "PF1_1s"},
    {"feature.KeyPf2Long", "PF2_1s", "PF2_1s"},

    // Scan information.
    {"feature.PriorityMode", "Priority", "优先"},
    {"feature.PriorityChannel", "Priority Channel", "优先信道"},
    {"feature.LookBackA", "Look Back Time A[s]", "回看时间 A[秒]"},
    {"feature.LookBackB", "Look Back Time B[s]", "回看时间 B[秒]"},
    {"feature.RevertChannel", "Revert Channel", "回复信道"},
    {"feature.DropoutDelay", "Dropout Delay Time[s]", "信号消失延迟时间[秒]"},
    {"feature.TxDwell", "TX Dwell Time[s]", "发射驻留时间[秒]"},

    // Embedded message: the two lines have no caption in their window.
    {"feature.Line1", "Line 1", "第1行"},
    {"feature.Line2", "Line 2", "第2行"},

    // Radio information.
    {"feature.AreaCode", "Area Code", "区域码"},
    {"feature.ManufactureCode", "Manufacture Code", "生产代码"},
    {"feature.UserCode", "User Code", "用户代码"},
    {"feature.RadioType", "Radio Type", "机型"},
    {"feature.InfoBand", "Frequency", "频段"},
    {"feature.SerialNumber", "Serial Number", "序列号"},
    {"feature.ProductionDate", "Producted Date", "生产日期"},
    {"feature.ServiceDate", "Maintained Date", "维修日期"},
    {"feature.ServiceNote", "Maintained", "维修记录"},
    {"feature.VersionText", "Version", "版本"},
    {"feature.DealerCode", "Dealer Code", "经销商代码"},
    {"feature.StockDate", "Stock Date", "进货日期"},
    {"feature.SellDate", "Sell Date", "销售日期"},
    {"feature.Seller", "Seller", "销售商"},

    // Value lists.
    {"feature.list.CheckBox", "Off\nOn", "关\n开"},
    {"feature.list.TOT", "Off" R4MXT_TOT_SECONDS, "关" R4MXT_TOT_SECONDS},
    {"feature.list.TOTWarning", kTotWarningList, kTotWarningList},
    {"feature.list.SquelchLevel", kSquelchList, kSquelchList},
    {"feature.list.MicSensitivity", "Normal\nHigh", "普通\n高"},
    {"feature.list.VoicePrompt", "Off\nChinese\nEnglish", "关\n中文\n英文"},
    {"feature.list.PttIdType", "DTMF\nFleetSync", "DTMF\nFleetSync"},
    {"feature.list.PttIdTiming", "BOT\nEOT\nBoth", "BOT\nEOT\n两者"},
    {"feature.list.VoxLevel", kVoxLevelList, kVoxLevelList},
    {"feature.list.VoxDelay", kVoxDelayList, kVoxDelayList},
    {"feature.list.TxPowerAll", "Free\nLow\nHigh", "自由\n低\n高"},
    {"feature.list.CallResponse",
     "Off\nVibration\nChord1\nChord2\nVibration + Chord1\nVibration + Chord2",
     "关\n振动\n和弦1\n和弦2\n振动 + 和弦1\n振动 + 和弦2"},
    {"feature.list.VfoStep", kVfoStepList, kVfoStepList},
    {"feature.list.SteType", "Silence\n120 Degree\n180 Degree\n240 Degree",
     "静音\n120 度\n180 度\n240 度"},
    {"feature.list.KeyFunction",
     "None\nSquelch Off\nMonitor\nSwitch Between High And Low Power\nScan\nReverse\nTalk "
     "Around\nCheck Power\nCall\nInterference Channel Momentarily Delete",
     "无\n静噪关闭\n监听\n高低功率切换\n扫描\n反向\n脱网\n电量检测\n呼叫\n干扰信道临时删除"},
    // Key functions 11 to 16: a radio may hold them, the key lists do not offer them.
    {"feature.list.KeyFunctionHeld",
     "Instantaneously Squelch Off\nTemporary Delete\nKeylock And Back-up\nInstantaneously "
     "Monitor\nKeylock\nScan+Temporary Delete",
     "瞬时静噪关闭\n临时删除\n键锁及备份\n瞬时监听\n键锁\n扫描+临时删除"},
    {"feature.list.PriorityMode", "None\nFixd\nSelected", "无\n固定\n选定"},
    {"feature.list.ScanTime", kScanTimeList, kScanTimeList},
    {"feature.list.RevertChannel", "Selected\nSelected+Talk Back\nPriority\nPriority+Talk Back",
     "选定\n选定+回话\n优先\n优先+回话"},
    {"feature.list.Band", kBandList, kBandList},
};

#undef R4MXT_TOT_SECONDS

} // namespace

// The span covers the static array, so it stays valid for the whole program.
std::span<const TextEntry> FeatureTexts() {
    return kFeatureTexts;
}

const TextEntry* FindFeatureText(std::string_view id) {
    // Compares each entry's id with the given one from the start of the table; an id the table
    // does not hold costs a full pass.
    const auto found = std::find_if(std::begin(kFeatureTexts), std::end(kFeatureTexts),
                                    [&](const TextEntry& entry) { return entry.id == id; });
    // Turning the end iterator into nullptr lets callers such as TextOf test the result without
    // knowing the table's bounds.
    return found == std::end(kFeatureTexts) ? nullptr : found;
}

} // namespace r4mxt
