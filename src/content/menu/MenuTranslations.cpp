/*
 * Looks up a label's English text in a fixed table and attaches the matching set of translations
 * to the label. The table is constant and is searched from the top on each call, which suits its
 * small size and the one-off use while labels are made. A text without a row leaves the label
 * untouched, so callers need not check beforehand.
 */
#include "content/menu/MenuTranslations.h"

#include <string>

#include "game/startup/LanguageLabel.h"

namespace content {

namespace {

// One phrase: the English key and its texts by language. The texts are told apart by position
// alone, so each row must keep the order listed above the table, English first; two swapped
// entries would still compile and show the wrong language. The key is separate because
// translations are not unique: CAREER and RACE are both CARRERA in Spanish.
struct Row {
    const char* en;
    LabelTexts texts;
};

// English, Chinese, Spanish, German, French, Portuguese, Turkish, Japanese, Arabic, Korean,
// Indonesian, Thai, Italian.
const Row kRows[] = {
    {"PLAY",
     {"PLAY", "开始", "JUGAR", "SPIELEN", "JOUER", "JOGAR", "OYNA", "プレイ", "العب", "플레이", "MAIN", "เล่น",
      "GIOCA"}},
    {"SETTINGS",
     {"SETTINGS", "设置", "AJUSTES", "EINSTELLUNGEN", "RÉGLAGES", "AJUSTES", "AYARLAR", "設定", "الإعدادات",
      "설정", "PENGATURAN", "ตั้งค่า", "IMPOSTAZIONI"}},
    {"FREE COINS",
     {"FREE COINS", "免费金币", "MONEDAS GRATIS", "GRATIS-MÜNZEN", "PIÈCES GRATUITES", "MOEDAS GRÁTIS",
      "BEDAVA ALTIN", "無料コイン", "عملات مجانية", "무료 코인", "KOIN GRATIS", "เหรียญฟรี", "MONETE GRATIS"}},
    {"MORE GAMES",
     {"MORE GAMES", "更多游戏", "MÁS JUEGOS", "MEHR SPIELE", "PLUS DE JEUX", "MAIS JOGOS", "DAHA FAZLA OYUN",
      "他のゲーム", "المزيد من الألعاب", "더 많은 게임", "GAME LAIN", "เกมอื่น", "ALTRI GIOCHI"}},
    {"QUIT",
     {"QUIT", "退出", "SALIR", "BEENDEN", "QUITTER", "SAIR", "ÇIKIŞ", "終了", "خروج", "종료", "KELUAR", "ออก",
      "ESCI"}},
    {"BACK",
     {"BACK", "返回", "ATRÁS", "ZURÜCK", "RETOUR", "VOLTAR", "GERİ", "戻る", "رجوع", "뒤로", "KEMBALI", "กลับ",
      "INDIETRO"}},
    {"FLY",
     {"FLY", "起飞", "VOLAR", "FLIEGEN", "VOLER", "VOAR", "UÇ", "飛ぶ", "طِر", "비행", "TERBANG", "บิน",
      "VOLA"}},
    {"PAINT",
     {"PAINT", "涂装", "PINTURA", "LACK", "PEINTURE", "PINTURA", "BOYA", "塗装", "الطلاء", "도색", "CAT",
      "ทาสี", "VERNICE"}},
    {"STICKERS",
     {"STICKERS", "贴纸", "PEGATINAS", "AUFKLEBER", "AUTOCOLLANTS", "ADESIVOS", "ÇIKARTMALAR", "ステッカー",
      "ملصقات", "스티커", "STIKER", "สติกเกอร์", "ADESIVI"}},
    {"CAREER",
     {"CAREER", "生涯", "CARRERA", "KARRIERE", "CARRIÈRE", "CARREIRA", "KARİYER", "キャリア", "المسيرة",
      "커리어", "KARIER", "อาชีพ", "CARRIERA"}},
    {"RACE",
     {"RACE", "竞速", "CARRERA", "RENNEN", "COURSE", "CORRIDA", "YARIŞ", "レース", "سباق", "레이스",
      "BALAPAN", "แข่ง", "GARA"}},
    {"RESCUE",
     {"RESCUE", "救援", "RESCATE", "RETTUNG", "SAUVETAGE", "RESGATE", "KURTARMA", "救助", "إنقاذ", "구조",
      "PENYELAMATAN", "กู้ภัย", "SOCCORSO"}},
    {"CHOOSE A MODE",
     {"CHOOSE A MODE", "选择模式", "ELIGE UN MODO", "MODUS WÄHLEN", "CHOISIS UN MODE", "ESCOLHA UM MODO",
      "MOD SEÇ", "モードを選択", "اختر وضعًا", "모드 선택", "PILIH MODE", "เลือกโหมด", "SCEGLI UNA MODALITÀ"}},
    {"YES", {"YES", "是", "SÍ", "JA", "OUI", "SIM", "EVET", "はい", "نعم", "예", "YA", "ใช่", "SÌ"}},
    {"NO", {"NO", "否", "NO", "NEIN", "NON", "NÃO", "HAYIR", "いいえ", "لا", "아니요", "TIDAK", "ไม่", "NO"}},
    {"OPEN",
     {"OPEN", "打开", "ABRIR", "ÖFFNEN", "OUVRIR", "ABRIR", "AÇ", "開く", "افتح", "열기", "BUKA", "เปิด",
      "APRI"}},
};

} // namespace

void translate(engine::Text& label, std::string_view english) {
    // The whole text must match, including case and spaces: "PLAY" finds its row, "Play" does not.
    // The first match ends the search, so a second row with the same key would have no effect.
    for (const Row& r : kRows)
        if (english == r.en) {
            // The row lives as long as the program, so its texts stay valid after this call.
            LanguageLabel::attach(label, r.texts);
            return;
        }
}

} // namespace content
