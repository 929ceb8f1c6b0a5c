#include "spgs/spgstexts.h"

const std::vector<tLanguageText> kSpgsTexts = {
    {"Spgs", tTextKind::Caption, "Stepped planetary gear set", "Stufenplanetenradsatz", "Stepped planetary gear set", "阶梯式行星轮齿轮组"},
    {"MenuItemFile", tTextKind::Caption, "File", "Datei", "File", "文件"},
    {"MenuItemQuit", tTextKind::Caption, "Quit", "Schließen", "Quit", "关闭"},
    {"MenuItemCalculation", tTextKind::Caption, "Calculation", "Berechnung", "Calculation", "计算"},
    {"MenuItemSteFile", tTextKind::Caption, "Create and save Ste-file", "Erstelle und speichere Ste-Datei", "Create and save Ste-file", "创建并保存 Ste 文件"},
    {"Edit_z_Z", tTextKind::Label, "sun [-]:", "Sonne [-]:", "sun [-]:", "太阳轮 [-]:"},
    {"Edit_z_PZ", tTextKind::Label, "sun-planet [-]:", "Sonnen-Planet [-]:", "sun-planet [-]:", "太阳轮行星轮 [-]:"},
    {"Edit_z_PH", tTextKind::Label, "ring-planet [-]:", "Hohlrad-Planet [-]:", "ring-planet [-]:", "齿圈行星轮 [-]:"},
    {"Edit_z_H", tTextKind::Label, "ring gear [-]:", "Hohlrad [-]:", "ring gear [-]:", "齿圈 [-]:"},
    {"Edit_p", tTextKind::Label, "number of planets [-]:", "Anzahl Planeten [-]:", "number of planets [-]:", "行星轮数量 [-]:"},
    {"Label_z", tTextKind::Caption, "number\r\nof teeth\r\n[-]", "\rZähnezahl\r[ - ]", "number\rof teeth\r[ - ]", "\r齿数\r[ - ]"},
    {"Label_b", tTextKind::Caption, "face width\r\n[mm]", "Zahnbreite\r[mm]", "face width\r[mm]", "齿宽\r[mm]"},
    {"Label_da", tTextKind::Caption, "tip dia\r\n[mm]", "Kopfkreis\r[mm]", "tip dia\r[mm]", "齿顶圆直径\r[mm]"},
    {"Label_df", tTextKind::Caption, "root dia \n[mm]", "Fußkreis\r[mm]", "root dia\r[mm]", "齿根圆直径\r[mm]"},
    {"Label_c", tTextKind::Caption, "tip clearance", "Kopfspiel", "tip clearance", "       顶隙"},
    {"Label_cStar", tTextKind::Caption, "factor \n[-]", "factor\r[ - ]", "factor\r[ - ]", "系数\r[ - ]"},
    {"Label_hk", tTextKind::Caption, "addendum chamfer\r\n[mm]", "Kopfkanten-\rbruch\r[mm]", "addendum\rchamfer\r[mm]", "\r齿顶倒棱\r[mm]"},
    {"Label_bk", tTextKind::Caption, "chamfer at tooth end\r\n[mm]", "Fase am\rZahnende\r[mm]", "chamfer at\rtooth end\r[mm]", "\r端面倒棱\r[mm]"},
    {"Label2", tTextKind::Caption, "sun - planet", "Sonne - Planet", "sun - planet", "太阳轮和行星轮"},
    {"Label3", tTextKind::Caption, "planet - ring gear", "Planet - Hohlrad", "planet - ring gear", "齿圈和行星轮"},
    {"Edit_alphanZ", tTextKind::Label, "normal pressure angle [°]:", "Normal-Eingriffswinkel [°]:", "normal pressure angle [°]:", "压力角 [°]:"},
    {"Edit_betaZ", tTextKind::Label, "helix angle [°]:", "Schrägungswinkel [°]:", "helix angle [°]:", "螺旋角 [°]:"},
    {"Edit_mnZ", tTextKind::Label, "normal module [mm]:", "Normal-Modul [mm]:", "normal module [mm]:", "正常模块 [mm]:"},
    {"Edit_adZ", tTextKind::Label, "zero center distance [mm]:", "Null-Achsabstand [mm]:", "zero center distance [mm]:", "零中心距 [mm]:"},
    {"Edit_a", tTextKind::Label, "center distance [mm]:", "Achsabstand a [mm]:", "center distance a [mm]:", "中心距 a [mm]:"},
    {"CheckBox_BalanceFa", tTextKind::Caption, "balance", "ausgleichen", "balance", "平衡"},
    {"Label_xZP", tTextKind::Caption, "profile shift factor [ - ]:", "Profilverschiebungsfaktor x [-]:", "profile shift factor x [ - ]:", "轮廓转移因素 x [-]:"},
    {"Label_xPH", tTextKind::Caption, "profile shift factor [ - ]:", "Profilverschiebungsfaktor x [-]:", "profile shift factor x [ - ]:", "轮廓转移因素 x [-]:"},
    {"Edit_nZ", tTextKind::Label, "speed of sun [ 1 / min ]:", "Drehzahl Sonne [ 1 / min ]:", "speed of sun [ 1 / min ]:", "太阳轮转速 [ 1 / min ]:"},
    {"Edit_TZ", tTextKind::Label, "torque of sun [ Nm ]:", "Drehmoment Sonne [ Nm ]:", "torque of sun [ Nm ]:", "太阳轮的扭矩 [ Nm ]:"},
    {"Edit_TZstat", tTextKind::Label, "stat. torque of sun [ Nm ]:", "stat. Drehmoment Sonne [ Nm ]:", "stat. torque of sun [ Nm ]:", "太阳轮的静扭矩 [ Nm ]:"},
    {"Label_SZP", tTextKind::Caption, "sun gear - planet gear", "Sonne ~ Planet", "sun gear - planet gear", "太阳轮 ~ 行星轮齿轮"},
    {"Label_SPH", tTextKind::Caption, "planet - ring gear", "Planet ~ Hohlrad", "planet gear - ring gear", "行星轮齿轮 ~ 齿圈"},
    {"Label_SH", tTextKind::Caption, "safety factor pitting [-]:", "Grübchensicherheit [-]:", "safety factor pitting [-]:", "安全系数点蚀 [-]:"},
    {"Label_SF", tTextKind::Caption, "safety factor root [-]:", "Zahnfußsicherheit: [-]:", "safety factor root [-]:", "牙根安全 [-]:"},
    {"Label_SL", tTextKind::Caption, "safety factor scuffing int. temp. [-]:", "Sicherheit Fressen integral Temp. [-]:", "safety factor scuffing int. temp. [-]:", "防刮擦安全 (积分温度) [-]:"},
    {"Label_SB", tTextKind::Caption, "safety factor scuffing flash temp. [-]:", "Sicherheit Fressen Blitztemperatur. [-]:", "safety factor scuffing flash temp. [-]:", "防刮擦安全 (闪光温度) [-]:"},
    {"STplusStartButton", tTextKind::Caption, "STplus calculation", "STplus-Berechnung", "STplus calculation", "STplus calculation"},
    {"Edit_bmvZP", tTextKind::Label, "width center offset [mm]:", "Breitenmittenversatz [mm]:", "width center offset [mm]:", "宽度中心偏移 [mm]:"},
    {"Edit_dBiKaZ", tTextKind::Label, "bore dia [mm]:", "Bohrungsdurchmesser [mm]:", "bore dia [mm]:", "齿轮内径 [mm]:"},
    {"Edit_dBiKaH", tTextKind::Label, "ring gear outer dia [mm]:", "Hohrad-Außendurchmesser [mm]:", "ring gear outer dia [mm]:", "齿圈外径 [mm]:"},
    {"Label_ToolRefProfile", tTextKind::Caption, "reference profile of tooling", "Bezugsprofil des Werkzeugs", "reference profile of tooling", "工具参考资料"},
    {"Label_hfP0Star", tTextKind::Caption, "root height factor:", "Fußhöhenfaktor:", "root height factor:", "足高系数:"},
    {"Label_haP0Star", tTextKind::Caption, "tip height factor:", "Kopfhöhenfaktor:", "tip height factor:", "头高系数:"},
    {"Label_rhoaP0Star", tTextKind::Caption, "tip radius factor:", "Kopfradiusfaktor:", "tip radius factor:", "尖端圆角半径:"},
    {"Label37", tTextKind::Caption, "reference profile of toothing", "Verzahnungs-Bezugsprofil", "reference profile of toothing", "齿形参考轮廓"},
    {"Label_haPStar", tTextKind::Caption, "tip height factor:", "Kopfhöhenfaktor:", "tip height factor:", "头高系数:"},
    {"Label_hfPStar", tTextKind::Caption, "root height factor:", "Fußhöhenfaktor:", "root height factor:", "足高系数:"},
    {"Label_rhofPStar", tTextKind::Caption, "root radius factor:", "Kopfradiusfaktor:", "root radius factor:", "尖端圆角半径:"},
    {"Label29", tTextKind::Caption, "Gear reference profile sun - planet", "Verzahnungs-Bezugsprofil Sonne ~ Planet", "Gear reference profile sun - planet", "齿形参考轮廓 太阳轮 ~ 行星轮齿轮"},
    {"Label30", tTextKind::Caption, "Gear reference profile planet - ring gear", "Verzahnungs-Bezugsprofil Planet ~ Hohlrad", "Gear reference profile planet - ring gear", "齿形参考轮廓 行星轮齿轮 ~ 齿圈"},
    {"Label33", tTextKind::Caption, "ratios:", "Übersetzungen:", "ratios", "ratios"},
    {"Label32", tTextKind::Caption, "ratios:", "Übersetzungen:", "ratios", "ratios"},
    {"Edit_iZS", tTextKind::Label, "sun to carrier", "Sonne-Steg", "sun to carrier", "太阳轮到行星轮架"},
    {"Edit_iZH", tTextKind::Label, "sun to ring", "Sonne-Hohlrad", "sun to ring", "太阳轮到环形轮"},
    {"Edit_iHS", tTextKind::Label, "ring to carrier", "Hohlrad-Steg", "ring to carrier", "齿圈到行星轮架"},
    {"Edit_iSZ", tTextKind::Label, "carrier to sun", "Steg-Sonne", "carrier to sun", "行星轮架到太阳轮"},
    {"Edit_iHZ", tTextKind::Label, "ring to sun", "Hohlrad-Sonne", "ring to sun", "齿圈到太阳轮"},
    {"Edit_iSH", tTextKind::Label, "carrier to ring", "Steg-Hohlrad", "carrier to ring", "行星轮架到齿圈"},
};
const std::vector<tLanguageText> kSpgsFinderTexts = {
    {"SPGSFinderForm", tTextKind::Caption, "Spgs: Find your step planet gear set", "Spgs: Finde Deinen Stufenplanetenradsatz", "Spgs: Find your step planet gear set", "Spgs: 找到您的阶梯式行星齿轮组"},
    {"MenuItemFile", tTextKind::Caption, "File", "Datei", "File", "文件"},
    {"MenuItemQuit", tTextKind::Caption, "Quit", "Schließen", "Quit", "关闭"},
    {"Label19", tTextKind::Caption, "ratios:", "Übersetzungen:", "ratios:", "变速器速比:"},
    {"Label14", tTextKind::Caption, "ratios:", "Übersetzungen:", "ratios:", "变速器速比:"},
    {"Edit_iZSsoll", tTextKind::Label, "sun to carrier", "Sonne-Steg", "sun to carrier", "太阳轮到行星架"},
    {"Edit_iZHsoll", tTextKind::Label, "sun to ring", "Sonne-Hohlrad", "sun to ring", "太阳轮到齿圈"},
    {"Edit_iHSsoll", tTextKind::Label, "ring to carrier", "Hohlrad-Steg", "ring to carrier", "齿圈到行星架"},
    {"Edit_iSZsoll", tTextKind::Label, "carrier to sun", "Steg-Sonne", "carrier to sun", "行星架到太阳轮"},
    {"Edit_iHZsoll", tTextKind::Label, "ring to sun", "Hohlrad-Sonne", "ring to sun", "齿圈到太阳轮"},
    {"Edit_iSHsoll", tTextKind::Label, "carrier to ring", "Steg-Hohlrad", "carrier to ring", "行星架到齿圈"},
    {"Edit_iZSTol", tTextKind::Label, "ratio tolerance ±:", "Zul. Abweichung ±:", "ratio tolerance ±:", "传动比公差 ±:"},
    {"Edit_zZmin", tTextKind::Label, "teeth number of sun min.:", "Zähnezahl der Sonne min.:", "teeth number of sun min.:", "太阳轮齿数 最少:"},
    {"Edit_zZmax", tTextKind::Label, "max.:", "max.:", "max.:", "最多:"},
    {"Edit_zPZmin", tTextKind::Label, "teeth number of planet for sun min.:", "Zähnezahl Sonnenplanet min.:", "teeth number of planet for sun min.:", "行星齿轮齿数 对于太阳轮 最少:"},
    {"Edit_zPZmax", tTextKind::Label, "max.:", "max.:", "max.:", "最多:"},
    {"Edit_zPHmin", tTextKind::Label, "teeth number of planet for ring gear min.:", "Zähnezahl Hohlradplanet min.:", "teeth number of planet for ring gear min.:", "行星齿轮齿数 对于齿圈 最少:"},
    {"Edit_zPHmax", tTextKind::Label, "max.:", "max:", "max.:", "最多:"},
    {"Edit_zHmin", tTextKind::Label, "teeth number of ring gear min.:", "Zähnzahl des Hohlrades min.:", "teeth number of ring gear min.:", "齿圈齿数 最少:"},
    {"Edit_zHmax", tTextKind::Label, "max.:", "max:", "max.:", "最多:"},
    {"Edit_iPlanets", tTextKind::Label, "number of planets:", "Anzahl Planeten:", "number of planets:", "行星数量 [-]:"},
    {"CheckBox_AssemblyCondition", tTextKind::Caption, "evenly distribution", "gleichmäßige Verteilung", "evenly distribution", "平均分配"},
    {"Label7", tTextKind::Caption, "ratio from:", "Übersetzung von:", "ratio from:", "传动比从:"},
    {"Label8", tTextKind::Caption, "upto:", "bis:", "upto:", "到:"},
    {"Label6", tTextKind::Caption, "assembly condition:", "Einbaubedingungen:", "assembly conditions:", "组装条件:"},
    {"Edit_a", tTextKind::Label, "center distance [ mm ]:", "Achsabstand a [mm]:", "center distance a [mm]:", "中心距 a [mm]:"},
    {"CheckBox_DesignSpace", tTextKind::Caption, "check the design space", "Einbauraum prüfen", "check the design space", "检查设计空间"},
    {"Label1", tTextKind::Caption, "sun", "Sonne", "sun", "太阳轮"},
    {"Label2", tTextKind::Caption, "ring gear", "Hohlrad", "ring gear", "齿圈"},
    {"Edit_alpha_nZ", tTextKind::Label, "normal pressure angle [ ° ]:", "Normaleingriffswinkel [°]:", "normal pressure angle [°]:", "法向压力角 [°]:"},
    {"Edit_betaZ", tTextKind::Label, "helix angle [ ° ]:", "Schrägungswinkel [°]:", "helix angle [°]:", "螺旋角 [°]:"},
    {"Label5", tTextKind::Caption, "balance axial force:", "Axialkraft ausgleichen:", "balance axial force:", "平衡轴向力:"},
    {"Edit_bd1Z", tTextKind::Label, "b / d - factor:", "b / - Faktor:", "b / - factor:", "b / d因子:"},
    {"Edit_TZ", tTextKind::Label, "torque of sun [Nm]:", "Drehmoment Sonne [Nm]:", "torque of sun gear [Nm]:", "太阳轮扭矩 [Nm]:"},
    {"Edit_nZ", tTextKind::Label, "speed of sun [rpm]:", "Drehzahl Sonne [1 / min]:", "speed of sun gear [rpm]:", "太阳轮转速 [每分钟转数]:"},
    {"Label11", tTextKind::Caption, "Stepped planet gear set pre view", "Stufenplanetenradsatz Vorschau", "Stepped planet gear set pre view", "阶梯式行星齿轮组预览"},
    {"Label15", tTextKind::Caption, "Teeth numbers", "Zähnezahlen", "teeth numbers", "齿数"},
    {"Label9", tTextKind::Caption, "sun - planet", "Sonne - Planeten", "sun - planet", "太阳轮和行星"},
    {"Label12", tTextKind::Caption, "planet - ring gear", "Planeten - Hohlrad", "planet - ring gear", "齿圈和行星"},
    {"Label13", tTextKind::Caption, "number\r\nof planets", "Anzahl\rPlaneten", "number\rof planets", "\r行星齿轮数"},
    {"Edit_gcd", tTextKind::Label, "greatest com. div.:", "Größter gemeinsamer Teiler:", "greatest com. div.:", "最大公约数"},
    {"Edit_alphaZgs", tTextKind::Label, "normal pressure angle [ ° ]:", "Eingriffswinkel [°]:", "normal pressure angle [°]:", "压力角 [°]:"},
    {"Edit_betaZgs", tTextKind::Label, "helix angle [ ° ]:", "Schrägungswinkel [°]:", "helix angle [°]:", "螺旋角 [°]:"},
    {"Edit_mnZ", tTextKind::Label, "normal modul [ mm ]:", "Normalmodul [mm]:", "normal module [mm]:", "法向模数 [mm]:"},
    {"Edit_mtZ", tTextKind::Label, "transverse modul [ mm ]:", "Stirnmodul [mm]:", "transverse module [mm]:", "端面模数 [mm]:"},
    {"Label10", tTextKind::Caption, "sun - planet", "Sonne - Planet", "sun - planet", "太阳轮和行星"},
    {"Label17", tTextKind::Caption, "planet - ring gear", " Planet - Hohlrad", "planet - ring gear", "齿圈和行星"},
    {"Label16", tTextKind::Caption, "tip dia:", "Kopfkreis:", "tip dia:", "齿顶圆直径 :"},
    {"Label18", tTextKind::Caption, "root dia:", "Fußkreis:", "root dia:", "齿根圆直径 :"},
    {"Button_suchen", tTextKind::Caption, "search", "suchen", "search", "寻找"},
};

const std::array<const char*, 5> kProfileRowsLayout = {
    "-", "1.0 ~ 1.25 ~ 0.38 ~ ISO 53 profile A", "1.0 ~ 1.25 ~ 0.30 ~ ISO 53 profile B",
    "1.0 ~ 1.25 ~ 0.25 ~ ISO 53 profile C", "1.0 ~ 1.40 ~ 0.39 ~ ISO 53 profile D"};

namespace {
const std::array<const char*, 5> kProfileRowsDeutsch = {
    "-", "1.0 ~ 1.25 ~ 0.38 ~ ISO 53 Profil A", "1.0 ~ 1.25 ~ 0.30 ~ ISO 53 Profil B",
    "1.0 ~ 1.25 ~ 0.25 ~ ISO 53 Profil C", "1.0 ~ 1.40 ~ 0.39 ~ ISO 53 Profil D"};
}  // namespace

const std::array<const char*, 5>& ProfileRowsIn(const std::string& language) {
  // English and Chinese both use the English rows.
  return language == "Deutsch" ? kProfileRowsDeutsch : kProfileRowsLayout;
}

bool IsSpgsLanguage(const std::string& language) {
  return language == "Chinese" || language == "English" || language == "Deutsch";
}

const char* TextIn(const tLanguageText& t, const std::string& language) {
  if (language == "Chinese") return t.chinese;
  if (language == "English") return t.english;
  if (language == "Deutsch") return t.deutsch;
  return nullptr;
}

std::string DisplayText(const std::string& text) {
  std::string r;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      r += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      r += text[i];
    }
  }
  return r;
}
