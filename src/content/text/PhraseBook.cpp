/*
 * Finds the translations of an English caption and can label all the matching texts of a scene in
 * one pass. The phrases sit in a single table built on first use, and a hash index over their
 * English texts points into it. A lookup goes from find() to index(), whose first call walks the
 * table; translateScene() repeats that lookup for the texts it accepts and hands the hits to
 * LanguageLabel. The index holds views and pointers, not copies, so the table must stay unchanged
 * and outlive it.
 */
#include "content/text/PhraseBook.h"

#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

// English, Chinese (simplified), Spanish, German, French, Portuguese, Turkish, Japanese, Arabic,
// Korean, Indonesian, Thai, Italian.
LabelTexts P(const char* en, const char* zh, const char* es, const char* de, const char* fr, const char* pt,
             const char* tr, const char* ja, const char* ar, const char* ko, const char* id, const char* th,
             const char* it) {
    // The values are passed on by position. All thirteen are plain strings, so two swapped
    // languages still compile and only show up as a wrong caption on screen. A wrong number of
    // arguments does not compile. That also guards the long sentences: neighbouring literals
    // without a comma are joined, so the two halves of the German privacy question count as one
    // argument. A comma between them would make fourteen, and a comma lost between two languages
    // would leave twelve.
    return {en, zh, es, de, fr, pt, tr, ja, ar, ko, id, th, it};
}

// Returns the one shared table, built by whichever caller comes first. A local static is
// initialised once even if two threads arrive together. Building on demand also means that a
// lookup made while other files' globals are still being constructed gets a complete table, which
// a vector at namespace scope here could not promise.
const std::vector<LabelTexts>& book() {
    // Const matters here: the addresses of these elements are handed out by find(), and a vector
    // that grew could move them. To add a phrase, add a P call whose first text is exactly the
    // caption the interface uses; its place in the list has no effect on lookups as long as the
    // English is not already there. The English text may not be left out, because the index
    // dereferences it without a test. The entries are copied out of the initialiser list when the
    // vector is built, so LabelTexts has to stay copyable.
    static const std::vector<LabelTexts> b = {
        // The first scene.
        P("LOADING...", "加载中...", "CARGANDO...", "LÄDT...", "CHARGEMENT...", "CARREGANDO...",
          "YÜKLENİYOR...", "読み込み中...", "جارٍ التحميل...", "로딩 중...", "MEMUAT...", "กำลังโหลด...",
          "CARICAMENTO..."),
        P("Take to the skies", "飞向蓝天", "Surca los cielos", "Ab in die Lüfte", "Prenez votre envol",
          "Conquiste os céus", "Gökyüzüne çık", "大空へ飛び立とう", "حلّق في السماء", "하늘로 날아오르세요",
          "Terbanglah ke angkasa", "ทะยานสู่ท้องฟ้า", "Prendi il volo"),
        P("CHOOSE YOUR PILOT", "选择你的飞行员", "ELIGE A TU PILOTO", "WÄHLE DEINEN PILOTEN",
          "CHOISISSEZ VOTRE PILOTE", "ESCOLHA SEU PILOTO", "PİLOTUNU SEÇ", "パイロットを選ぼう", "اختر طيّارك",
          "조종사를 선택하세요", "PILIH PILOTMU", "เลือกนักบินของคุณ", "SCEGLI IL TUO PILOTA"),
        P("Captain", "机长", "Capitán", "Kapitän", "Commandant", "Comandante", "Kaptan", "機長", "الكابتن",
          "기장", "Kapten", "กัปตัน", "Comandante"),
        P("Age 25", "年龄 25", "Edad 25", "Alter 25", "Âge 25", "Idade 25", "Yaş 25", "年齢 25", "العمر 25",
          "나이 25", "Usia 25", "อายุ 25", "Età 25"),
        P("CONTINUE", "继续", "CONTINUAR", "WEITER", "CONTINUER", "CONTINUAR", "DEVAM", "続ける", "متابعة",
          "계속", "LANJUTKAN", "ดำเนินการต่อ", "CONTINUA"),
        P("YOUR PRIVACY", "你的隐私", "TU PRIVACIDAD", "DEINE PRIVATSPHÄRE", "VOTRE VIE PRIVÉE",
          "SUA PRIVACIDADE", "GİZLİLİĞİNİZ", "プライバシーについて", "خصوصيتك", "개인정보 보호",
          "PRIVASI ANDA", "ความเป็นส่วนตัวของคุณ", "LA TUA PRIVACY"),
        P("We use data to show ads and improve the game. Do you accept our privacy policy?",
          "我们会使用数据来展示广告并改进游戏。你是否接受我们的隐私政策？",
          "Usamos datos para mostrar anuncios y mejorar el juego. ¿Aceptas nuestra política de privacidad?",
          "Wir nutzen Daten, um Werbung zu zeigen und das Spiel zu verbessern. Akzeptierst du unsere "
          "Datenschutzerklärung?",
          "Nous utilisons des données pour afficher des publicités et améliorer le jeu. Acceptez-vous notre "
          "politique de confidentialité ?",
          "Usamos dados para exibir anúncios e melhorar o jogo. Você aceita nossa política de privacidade?",
          "Reklam göstermek ve oyunu geliştirmek için veri kullanıyoruz. Gizlilik politikamızı kabul ediyor "
          "musunuz?",
          "広告の表示とゲームの改善のためにデータを使用します。プライバシーポリシーに同意しますか？",
          "نستخدم البيانات لعرض الإعلانات وتحسين اللعبة. هل توافق على سياسة الخصوصية الخاصة بنا؟",
          "광고를 표시하고 게임을 개선하기 위해 데이터를 사용합니다. 개인정보 처리방침에 동의하십니까?",
          "Kami menggunakan data untuk menampilkan iklan dan meningkatkan permainan. Apakah Anda menyetujui "
          "kebijakan privasi kami?",
          "เราใช้ข้อมูลเพื่อแสดงโฆษณาและปรับปรุงเกม คุณยอมรับนโยบายความเป็นส่วนตัวของเราหรือไม่",
          "Usiamo i dati per mostrare pubblicità e migliorare il gioco. Accetti la nostra informativa sulla "
          "privacy?"),
        P("ACCEPT", "接受", "ACEPTAR", "AKZEPTIEREN", "ACCEPTER", "ACEITAR", "KABUL ET", "同意する", "موافق",
          "동의", "TERIMA", "ยอมรับ", "ACCETTA"),
        P("DECLINE", "拒绝", "RECHAZAR", "ABLEHNEN", "REFUSER", "RECUSAR", "REDDET", "同意しない", "رفض",
          "거부", "TOLAK", "ปฏิเสธ", "RIFIUTA"),
        P("READ THE POLICY", "阅读隐私政策", "LEER LA POLÍTICA", "ERKLÄRUNG LESEN", "LIRE LA POLITIQUE",
          "LER A POLÍTICA", "POLİTİKAYI OKU", "ポリシーを読む", "اقرأ السياسة", "방침 읽기", "BACA KEBIJAKAN",
          "อ่านนโยบาย", "LEGGI L'INFORMATIVA"),
        P("PERSONALISED ADS", "个性化广告", "ANUNCIOS PERSONALIZADOS", "PERSONALISIERTE WERBUNG",
          "PUBLICITÉS PERSONNALISÉES", "ANÚNCIOS PERSONALIZADOS", "KİŞİSELLEŞTİRİLMİŞ REKLAMLAR",
          "パーソナライズ広告", "إعلانات مخصّصة", "맞춤형 광고", "IKLAN YANG DIPERSONALISASI",
          "โฆษณาที่ปรับให้เหมาะกับคุณ", "ANNUNCI PERSONALIZZATI"),
        P("May we show you ads chosen for your interests? You can change your answer later in the settings.",
          "我们可以根据你的兴趣为你展示广告吗？你之后可以在设置中更改。",
          "¿Podemos mostrarte anuncios según tus intereses? Puedes cambiar tu respuesta más tarde en los "
          "ajustes.",
          "Dürfen wir dir Werbung passend zu deinen Interessen zeigen? Du kannst deine Antwort später in den "
          "Einstellungen ändern.",
          "Pouvons-nous vous montrer des publicités adaptées à vos centres d'intérêt ? Vous pourrez changer "
          "d'avis plus tard dans les paramètres.",
          "Podemos mostrar anúncios de acordo com seus interesses? Você pode mudar sua resposta depois nas "
          "configurações.",
          "Size ilgi alanlarınıza göre seçilmiş reklamlar gösterebilir miyiz? Yanıtınızı daha sonra "
          "ayarlardan "
          "değiştirebilirsiniz.",
          "興味に合わせた広告を表示してもよろしいですか？この設定は後から変更できます。",
          "هل تسمح لنا بعرض إعلانات تناسب اهتماماتك؟ يمكنك تغيير إجابتك لاحقًا من الإعدادات.",
          "관심사에 맞춘 광고를 보여 드려도 될까요? 나중에 설정에서 답변을 바꿀 수 있습니다.",
          "Bolehkah kami menampilkan iklan sesuai minat Anda? Anda dapat mengubah jawaban nanti di "
          "pengaturan.",
          "เราขอแสดงโฆษณาที่ตรงกับความสนใจของคุณได้หรือไม่ คุณสามารถเปลี่ยนคำตอบได้ภายหลังในการตั้งค่า",
          "Possiamo mostrarti annunci in base ai tuoi interessi? Potrai cambiare la risposta più tardi nelle "
          "impostazioni."),
        P("ALLOW", "允许", "PERMITIR", "ERLAUBEN", "AUTORISER", "PERMITIR", "İZİN VER", "許可する", "السماح",
          "허용", "IZINKAN", "อนุญาต", "CONSENTI"),
        P("DON'T ALLOW", "不允许", "NO PERMITIR", "NICHT ERLAUBEN", "NE PAS AUTORISER", "NÃO PERMITIR",
          "İZİN VERME", "許可しない", "عدم السماح", "허용 안 함", "JANGAN IZINKAN", "ไม่อนุญาต",
          "NON CONSENTIRE"),

        // The level screens.
        P("SPD", "速度", "VEL", "GESCHW.", "VIT", "VEL", "HIZ", "速度", "السرعة", "속도", "KEC", "ความเร็ว",
          "VEL"),
        P("ALT", "高度", "ALT", "HÖHE", "ALT", "ALT", "İRT", "高度", "الارتفاع", "고도", "ALT", "ความสูง",
          "ALT"),
        P("Checkpoint!", "检查点！", "¡Punto de control!", "Kontrollpunkt!", "Point de passage !",
          "Ponto de controle!", "Kontrol noktası!", "チェックポイント！", "نقطة تفتيش!", "체크포인트!",
          "Titik periksa!", "จุดตรวจ!", "Checkpoint!"),
        P("GEAR UP", "收起落架", "TREN ARRIBA", "FAHRWERK EIN", "RENTRER TRAIN", "RECOLHER TREM",
          "TEKERLEK TOPLA", "ギア上げ", "رفع العجلات", "기어 올림", "RODA NAIK", "เก็บล้อ", "CARRELLO SU"),
        P("GEAR DOWN", "放起落架", "TREN ABAJO", "FAHRWERK AUS", "SORTIR TRAIN", "BAIXAR TREM", "TEKERLEK AÇ",
          "ギア下げ", "إنزال العجلات", "기어 내림", "RODA TURUN", "กางล้อ", "CARRELLO GIÙ"),
        P("DROP", "投放", "SOLTAR", "ABWERFEN", "LARGUER", "SOLTAR", "BIRAK", "投下", "إسقاط", "투하",
          "JATUHKAN", "ปล่อย", "SGANCIA"),
        P("CAM", "视角", "CÁM", "KAM", "CAM", "CÂM", "KAM", "カメラ", "كاميرا", "카메라", "KAM", "กล้อง",
          "CAM"),
        P("BTN", "按钮", "BOT", "TAST", "BTN", "BOT", "TUŞ", "ボタン", "أزرار", "버튼", "TOMBOL", "ปุ่ม",
          "PUL"),
        P("JOY", "摇杆", "JOY", "STICK", "JOY", "JOY", "JOY", "スティック", "عصا", "조이스틱", "JOY", "จอย",
          "JOY"),
        P("TILT", "倾斜", "INCLINAR", "NEIGEN", "INCLINER", "INCLINAR", "EĞ", "傾き", "إمالة", "기울기",
          "MIRING", "เอียง", "INCLINA"),
        P("Tilt the phone to steer", "倾斜手机来转向", "Inclina el teléfono para girar",
          "Neige das Handy, um zu lenken", "Inclinez le téléphone pour diriger",
          "Incline o celular para pilotar", "Yön vermek için telefonu eğin", "スマホを傾けて操縦",
          "أمِل الهاتف للتوجيه", "휴대폰을 기울여 조종하세요", "Miringkan ponsel untuk mengemudi",
          "เอียงโทรศัพท์เพื่อบังคับทิศทาง", "Inclina il telefono per virare"),
        P("Tilt towards you to climb", "向自己倾斜以爬升", "Inclínalo hacia ti para subir",
          "Zu dir neigen, um zu steigen", "Inclinez vers vous pour monter", "Incline para você para subir",
          "Tırmanmak için kendinize doğru eğin", "手前に傾けると上昇", "أمِله نحوك للصعود",
          "몸쪽으로 기울이면 상승합니다", "Miringkan ke arah Anda untuk naik", "เอียงเข้าหาตัวเพื่อไต่ระดับ",
          "Inclinalo verso di te per salire"),
        P("Hold the phone level to fly straight", "保持手机水平即可直飞",
          "Mantén el teléfono nivelado para volar recto",
          "Halte das Handy waagrecht, um geradeaus zu fliegen", "Tenez le téléphone à plat pour voler droit",
          "Mantenha o celular nivelado para voar reto", "Düz uçmak için telefonu yatay tutun",
          "スマホを水平に保つとまっすぐ飛びます", "أبقِ الهاتف مستويًا للطيران باستقامة",
          "휴대폰을 수평으로 유지하면 똑바로 납니다", "Tahan ponsel tetap datar untuk terbang lurus",
          "ถือโทรศัพท์ให้ตรงเพื่อบินตรง", "Tieni il telefono in piano per volare dritto"),
        P("Push the throttle up to take off", "推高油门即可起飞", "Sube el acelerador para despegar",
          "Schub erhöhen, um abzuheben", "Poussez les gaz pour décoller", "Acelere para decolar",
          "Kalkış için gazı artırın", "スロットルを上げて離陸しよう", "ارفع الخانق للإقلاع",
          "스로틀을 올려 이륙하세요", "Naikkan gas untuk lepas landas", "ดันคันเร่งขึ้นเพื่อขึ้นบิน",
          "Aumenta la manetta per decollare"),
        P("Left and right bank the aircraft into a turn", "左右键让飞机倾斜转弯",
          "Izquierda y derecha inclinan el avión para girar",
          "Links und rechts legen das Flugzeug in die Kurve", "Gauche et droite inclinent l'avion pour virer",
          "Esquerda e direita inclinam o avião para fazer a curva", "Sol ve sağ, uçağı dönüşe yatırır",
          "左右で機体を傾けて旋回", "اليسار واليمين يميلان الطائرة للانعطاف",
          "좌우로 기체를 기울여 선회합니다", "Kiri dan kanan memiringkan pesawat untuk berbelok",
          "ซ้ายและขวาเอียงเครื่องบินเพื่อเลี้ยว", "Sinistra e destra inclinano l'aereo in virata"),
        P("Up and down raise and lower the nose", "上下键控制机头升降",
          "Arriba y abajo suben y bajan el morro", "Hoch und runter heben und senken die Nase",
          "Haut et bas lèvent et baissent le nez", "Cima e baixo levantam e abaixam o nariz",
          "Yukarı ve aşağı burnu kaldırır ve indirir", "上下で機首を上げ下げ",
          "الأعلى والأسفل يرفعان مقدمة الطائرة ويخفضانها", "위아래로 기수를 올리고 내립니다",
          "Atas dan bawah menaikkan dan menurunkan hidung pesawat", "ขึ้นและลงใช้เชิดและกดหัวเครื่องบิน",
          "Su e giù alzano e abbassano il muso"),
        P("Let go of the stick: the aircraft flies level", "松开操纵杆：飞机会保持水平",
          "Suelta la palanca: el avión vuela nivelado", "Lass den Knüppel los: das Flugzeug fliegt geradeaus",
          "Lâchez le manche : l'avion vole à plat", "Solte o manche: o avião voa nivelado",
          "Çubuğu bırakın: uçak düz uçar", "スティックを離すと機体は水平に飛びます",
          "اترك عصا التحكم: تطير الطائرة بشكل مستوٍ", "스틱을 놓으면 기체가 수평으로 납니다",
          "Lepaskan tuas: pesawat terbang datar", "ปล่อยคันบังคับ: เครื่องบินจะบินในแนวราบ",
          "Lascia la cloche: l'aereo vola livellato"),
        P("Lower the gear and throttle back to land", "放下起落架并收油门以着陆",
          "Baja el tren y reduce la potencia para aterrizar",
          "Fahrwerk ausfahren und Schub zurücknehmen, um zu landen",
          "Sortez le train et réduisez les gaz pour atterrir", "Baixe o trem e reduza a potência para pousar",
          "İniş için tekerlekleri açın ve gazı azaltın", "ギアを下げ、スロットルを絞って着陸",
          "أنزل العجلات وخفّف الخانق للهبوط", "기어를 내리고 스로틀을 줄여 착륙하세요",
          "Turunkan roda dan kurangi gas untuk mendarat", "กางล้อและลดคันเร่งเพื่อลงจอด",
          "Abbassa il carrello e riduci la manetta per atterrare"),
        P("Engine failure! Land as soon as you can", "引擎故障！尽快着陆",
          "¡Fallo de motor! Aterriza lo antes posible", "Triebwerksausfall! Lande so schnell wie möglich",
          "Panne moteur ! Atterrissez dès que possible", "Falha no motor! Pouse o quanto antes",
          "Motor arızası! En kısa sürede iniş yapın", "エンジン故障！すぐに着陸せよ",
          "عطل في المحرك! اهبط في أقرب وقت ممكن", "엔진 고장! 최대한 빨리 착륙하세요",
          "Mesin rusak! Mendaratlah secepat mungkin", "เครื่องยนต์ขัดข้อง! ลงจอดให้เร็วที่สุด",
          "Avaria al motore! Atterra il prima possibile"),
        P("Land here", "在此着陆", "Aterriza aquí", "Hier landen", "Atterrissez ici", "Pouse aqui",
          "Buraya inin", "ここに着陸", "اهبط هنا", "여기에 착륙하세요", "Mendarat di sini", "ลงจอดที่นี่",
          "Atterra qui"),
        P("Skim the water to fill the tank", "贴着水面飞行来装满水箱", "Roza el agua para llenar el depósito",
          "Streife das Wasser, um den Tank zu füllen", "Rasez l'eau pour remplir le réservoir",
          "Rase a água para encher o tanque", "Tankı doldurmak için suyun üzerinden alçak geçin",
          "水面すれすれを飛んでタンクを満たそう", "حلّق فوق سطح الماء لملء الخزان",
          "수면 위를 스치듯 날아 탱크를 채우세요", "Terbang rendah di atas air untuk mengisi tangki",
          "บินเรี่ยผิวน้ำเพื่อเติมถัง", "Sfiora l'acqua per riempire il serbatoio"),
        P("Water on board", "已装满水", "Agua a bordo", "Wasser an Bord", "Eau à bord", "Água a bordo",
          "Su yüklendi", "給水完了", "الماء على متن الطائرة", "물 적재 완료", "Air sudah dimuat", "เติมน้ำแล้ว",
          "Acqua a bordo"),
        P("Load away!", "投放！", "¡Suelta la carga!", "Ladung ab!", "Larguez !", "Soltar carga!",
          "Yükü bırak!", "投下！", "أسقِط الحمولة!", "투하!", "Jatuhkan muatan!", "ปล่อยของ!",
          "Sgancia il carico!"),
        P("MISSION COMPLETE", "任务完成", "MISIÓN CUMPLIDA", "MISSION ERFÜLLT", "MISSION ACCOMPLIE",
          "MISSÃO CUMPRIDA", "GÖREV TAMAMLANDI", "ミッション完了", "اكتملت المهمة", "임무 완료",
          "MISI SELESAI", "ภารกิจสำเร็จ", "MISSIONE COMPIUTA"),
        P("DOUBLE COINS", "双倍金币", "DOBLE DE MONEDAS", "DOPPELTE MÜNZEN", "PIÈCES x2", "MOEDAS EM DOBRO",
          "ÇİFT ALTIN", "コイン2倍", "مضاعفة العملات", "코인 2배", "KOIN GANDA", "เหรียญสองเท่า",
          "MONETE DOPPIE"),
        P("MENU", "菜单", "MENÚ", "MENÜ", "MENU", "MENU", "MENÜ", "メニュー", "القائمة", "메뉴", "MENU",
          "เมนู", "MENU"),
        P("AGAIN", "再来", "OTRA VEZ", "NOCHMAL", "REJOUER", "DE NOVO", "TEKRAR", "もう一度", "مرة أخرى",
          "다시", "ULANGI", "อีกครั้ง", "ANCORA"),
        P("SKIP", "跳过", "SALTAR", "ÜBERSPRINGEN", "PASSER", "PULAR", "ATLA", "スキップ", "تخطي", "건너뛰기",
          "LEWATI", "ข้าม", "SALTA"),
        P("NEXT", "下一关", "SIGUIENTE", "WEITER", "SUIVANT", "PRÓXIMO", "SONRAKİ", "次へ", "التالي", "다음",
          "BERIKUTNYA", "ถัดไป", "AVANTI"),
        P("MISSION FAILED", "任务失败", "MISIÓN FALLIDA", "MISSION GESCHEITERT", "MISSION ÉCHOUÉE",
          "MISSÃO FRACASSADA", "GÖREV BAŞARISIZ", "ミッション失敗", "فشلت المهمة", "임무 실패", "MISI GAGAL",
          "ภารกิจล้มเหลว", "MISSIONE FALLITA"),
        P("RETRY", "重试", "REINTENTAR", "NOCHMAL", "RÉESSAYER", "TENTAR DE NOVO", "TEKRAR DENE", "リトライ",
          "أعد المحاولة", "재시도", "COBA LAGI", "ลองใหม่", "RIPROVA"),
        P("PAUSED", "已暂停", "EN PAUSA", "PAUSE", "PAUSE", "PAUSADO", "DURAKLATILDI", "一時停止",
          "متوقف مؤقتًا", "일시 정지", "DIJEDA", "หยุดชั่วคราว", "IN PAUSA"),
        P("RESTART", "重新开始", "REINICIAR", "NEUSTART", "RECOMMENCER", "REINICIAR", "YENİDEN BAŞLAT",
          "やり直す", "إعادة البدء", "다시 시작", "MULAI ULANG", "เริ่มใหม่", "RICOMINCIA"),
        P("RESUME", "继续", "CONTINUAR", "WEITER", "REPRENDRE", "CONTINUAR", "DEVAM ET", "再開", "استئناف",
          "계속하기", "LANJUTKAN", "เล่นต่อ", "RIPRENDI"),
        P("TIME IS UP", "时间到", "SE ACABÓ EL TIEMPO", "ZEIT ABGELAUFEN", "TEMPS ÉCOULÉ", "TEMPO ESGOTADO",
          "SÜRE DOLDU", "時間切れ", "انتهى الوقت", "시간 종료", "WAKTU HABIS", "หมดเวลา", "TEMPO SCADUTO"),
        P("Watch an ad for 60 more seconds?", "观看广告以获得额外60秒？",
          "¿Ver un anuncio para tener 60 segundos más?", "Werbung ansehen für 60 Sekunden mehr?",
          "Regarder une pub pour 60 secondes de plus ?",
          "Assistir a um anúncio para ganhar mais 60 segundos?",
          "60 saniye daha için reklam izlemek ister misin?", "広告を見て60秒延長しますか？",
          "هل تشاهد إعلانًا للحصول على 60 ثانية إضافية؟", "광고를 보고 60초를 더 받으시겠습니까?",
          "Tonton iklan untuk tambahan 60 detik?", "ดูโฆษณาเพื่อรับเวลาเพิ่ม 60 วินาทีไหม",
          "Guardare una pubblicità per altri 60 secondi?"),
        P("NO THANKS", "不用了", "NO, GRACIAS", "NEIN, DANKE", "NON MERCI", "NÃO, OBRIGADO",
          "HAYIR, TEŞEKKÜRLER", "結構です", "لا، شكرًا", "괜찮습니다", "TIDAK, TERIMA KASIH", "ไม่ล่ะ ขอบคุณ",
          "NO, GRAZIE"),
        P("No video available right now", "暂时没有可用的视频", "No hay vídeos disponibles ahora",
          "Gerade ist kein Video verfügbar", "Aucune vidéo disponible pour le moment",
          "Nenhum vídeo disponível no momento", "Şu anda video yok", "現在利用できる動画はありません",
          "لا يوجد فيديو متاح حاليًا", "지금은 볼 수 있는 동영상이 없습니다",
          "Tidak ada video yang tersedia saat ini", "ขณะนี้ไม่มีวิดีโอ", "Nessun video disponibile al momento"),
        P("Ad break", "广告时间", "Pausa publicitaria", "Werbepause", "Page de pub", "Intervalo comercial",
          "Reklam arası", "広告", "فاصل إعلاني", "광고 시간", "Jeda iklan", "พักโฆษณา", "Pausa pubblicitaria"),
        P("HOW DO YOU WANT TO LAND?", "你想如何着陆？", "¿CÓMO QUIERES ATERRIZAR?", "WIE MÖCHTEST DU LANDEN?",
          "COMMENT VOULEZ-VOUS ATTERRIR ?", "COMO VOCÊ QUER POUSAR?", "NASIL İNİŞ YAPMAK İSTERSİN?",
          "どうやって着陸しますか？", "كيف تريد الهبوط؟", "어떻게 착륙하시겠습니까?",
          "BAGAIMANA ANDA INGIN MENDARAT?", "คุณต้องการลงจอดแบบไหน", "COME VUOI ATTERRARE?"),
        P("MANUAL", "手动", "MANUAL", "MANUELL", "MANUEL", "MANUAL", "MANUEL", "手動", "يدوي", "수동",
          "MANUAL", "ควบคุมเอง", "MANUALE"),
        P("AUTOMATIC", "自动", "AUTOMÁTICO", "AUTOMATISCH", "AUTOMATIQUE", "AUTOMÁTICO", "OTOMATİK", "自動",
          "تلقائي", "자동", "OTOMATIS", "อัตโนมัติ", "AUTOMATICO"),
        P("AUTOMATIC LANDING", "自动着陆", "ATERRIZAJE AUTOMÁTICO", "AUTOMATISCHE LANDUNG",
          "ATTERRISSAGE AUTOMATIQUE", "POUSO AUTOMÁTICO", "OTOMATİK İNİŞ", "自動着陸", "هبوط تلقائي",
          "자동 착륙", "PENDARATAN OTOMATIS", "ลงจอดอัตโนมัติ", "ATTERRAGGIO AUTOMATICO"),
        // Notices over every scene.
        P("Progress will not be saved: the save file cannot be written", "进度将不会被保存：无法写入存档文件",
          "El progreso no se guardará: no se puede escribir el archivo de guardado",
          "Der Fortschritt wird nicht gespeichert: Die Speicherdatei kann nicht geschrieben werden",
          "La progression ne sera pas enregistrée : impossible d'écrire le fichier de sauvegarde",
          "O progresso não será salvo: não é possível gravar o arquivo de salvamento",
          "İlerleme kaydedilmeyecek: kayıt dosyasına yazılamıyor",
          "進行状況は保存されません：セーブファイルに書き込めません",
          "لن يتم حفظ التقدّم: تعذّرت الكتابة في ملف الحفظ",
          "진행 상황이 저장되지 않습니다: 저장 파일에 쓸 수 없습니다",
          "Kemajuan tidak akan disimpan: file simpanan tidak dapat ditulis",
          "ความคืบหน้าจะไม่ถูกบันทึก: ไม่สามารถเขียนไฟล์บันทึกได้",
          "I progressi non verranno salvati: impossibile scrivere il file di salvataggio"),
        P("The level tables could not be read", "无法读取关卡数据表",
          "No se pudieron leer las tablas de niveles", "Die Level-Tabellen konnten nicht gelesen werden",
          "Impossible de lire les tables des niveaux", "Não foi possível ler as tabelas de níveis",
          "Bölüm tabloları okunamadı", "ステージの表を読み込めませんでした", "تعذّرت قراءة جداول المراحل",
          "레벨 표를 읽을 수 없습니다", "Tabel level tidak dapat dibaca", "ไม่สามารถอ่านตารางด่านได้",
          "Impossibile leggere le tabelle dei livelli"),
        P("This window closes in a few seconds.", "此窗口将在几秒后关闭。",
          "Esta ventana se cerrará en unos segundos.", "Dieses Fenster schließt sich in wenigen Sekunden.",
          "Cette fenêtre se fermera dans quelques secondes.", "Esta janela será fechada em alguns segundos.",
          "Bu pencere birkaç saniye içinde kapanacak.", "このウィンドウは数秒後に閉じます。",
          "ستُغلق هذه النافذة خلال بضع ثوانٍ.", "이 창은 몇 초 후에 닫힙니다.",
          "Jendela ini akan tertutup dalam beberapa detik.", "หน้าต่างนี้จะปิดในอีกไม่กี่วินาที",
          "Questa finestra si chiuderà tra pochi secondi."),

        // The race screens.
        P("ENJOYING THE RACES?", "喜欢这些比赛吗？", "¿TE GUSTAN LAS CARRERAS?", "GEFALLEN DIR DIE RENNEN?",
          "VOUS AIMEZ LES COURSES ?", "ESTÁ GOSTANDO DAS CORRIDAS?", "YARIŞLARI SEVDİN Mİ?",
          "レースを楽しんでいますか？", "هل تستمتع بالسباقات؟", "레이스가 즐거우신가요?",
          "MENIKMATI BALAPANNYA?", "สนุกกับการแข่งไหม", "TI PIACCIONO LE GARE?"),
        P("First across the line", "第一个冲过终点", "Primero en cruzar la meta", "Als Erster im Ziel",
          "Premier à franchir la ligne", "O primeiro a cruzar a linha", "Çizgiyi ilk sen geçtin",
          "一番でゴール", "الأول عند خط النهاية", "가장 먼저 결승선 통과",
          "Yang pertama melewati garis finis", "ข้ามเส้นชัยเป็นคนแรก", "Primo al traguardo"),
        P("GO", "出发", "¡YA!", "LOS", "PARTEZ", "JÁ", "BAŞLA", "スタート", "انطلق", "출발", "MULAI", "ไป",
          "VIA"),
        P("LATER", "以后再说", "MÁS TARDE", "SPÄTER", "PLUS TARD", "MAIS TARDE", "SONRA", "あとで", "لاحقًا",
          "나중에", "NANTI", "ไว้ทีหลัง", "PIÙ TARDI"),
        P("POS", "名次", "POS", "PLATZ", "POS", "POS", "SIRA", "順位", "المركز", "순위", "POS", "อันดับ",
          "POS"),
        P("RATE US", "给我们评分", "VALÓRANOS", "BEWERTE UNS", "NOTEZ-NOUS", "AVALIE-NOS", "BİZİ DEĞERLENDİR",
          "評価する", "قيّمنا", "평가하기", "BERI NILAI", "ให้คะแนนเรา", "VALUTACI"),
        P("YOU WIN!", "你赢了！", "¡GANASTE!", "GEWONNEN!", "VOUS AVEZ GAGNÉ !", "VOCÊ VENCEU!", "KAZANDIN!",
          "あなたの勝ち！", "لقد فزت!", "승리!", "KAMU MENANG!", "คุณชนะ!", "HAI VINTO!"),
        // The rescue screens.
        P("Fire ahead! Drop the water on the flames", "前方起火！把水投到火焰上",
          "¡Fuego delante! Suelta el agua sobre las llamas",
          "Feuer voraus! Wirf das Wasser über den Flammen ab",
          "Feu droit devant ! Larguez l'eau sur les flammes", "Fogo à frente! Solte a água sobre as chamas",
          "İleride yangın var! Suyu alevlerin üzerine bırakın", "前方で火災発生！炎に水を投下せよ",
          "حريق أمامك! أسقِط الماء على النيران", "전방에 화재! 불길 위에 물을 투하하세요",
          "Ada api di depan! Jatuhkan air ke kobaran api", "ไฟไหม้ข้างหน้า! ทิ้งน้ำลงบนเปลวไฟ",
          "Fuoco davanti! Sgancia l'acqua sulle fiamme"),
        P("ENJOYING THE RESCUES?", "喜欢这些救援任务吗？", "¿TE GUSTAN LOS RESCATES?",
          "GEFALLEN DIR DIE RETTUNGSEINSÄTZE?", "VOUS AIMEZ LES SAUVETAGES ?", "ESTÁ GOSTANDO DOS RESGATES?",
          "KURTARMALARI SEVDİN Mİ?", "救助ミッションを楽しんでいますか？", "هل تستمتع بمهام الإنقاذ؟",
          "구조 임무가 즐거우신가요?", "MENIKMATI MISI PENYELAMATANNYA?", "สนุกกับภารกิจกู้ภัยไหม",
          "TI PIACCIONO I SALVATAGGI?"),
        P("PLAY", "开始", "JUGAR", "SPIELEN", "JOUER", "JOGAR", "OYNA", "プレイ", "العب", "플레이", "MAIN",
          "เล่น", "GIOCA"),
        // The menu.
        P("SETTINGS", "设置", "AJUSTES", "EINSTELLUNGEN", "RÉGLAGES", "AJUSTES", "AYARLAR", "設定",
          "الإعدادات", "설정", "PENGATURAN", "ตั้งค่า", "IMPOSTAZIONI"),
        P("FREE COINS", "免费金币", "MONEDAS GRATIS", "GRATIS-MÜNZEN", "PIÈCES GRATUITES", "MOEDAS GRÁTIS",
          "BEDAVA ALTIN", "無料コイン", "عملات مجانية", "무료 코인", "KOIN GRATIS", "เหรียญฟรี",
          "MONETE GRATIS"),
        P("MORE GAMES", "更多游戏", "MÁS JUEGOS", "MEHR SPIELE", "PLUS DE JEUX", "MAIS JOGOS",
          "DAHA FAZLA OYUN", "他のゲーム", "المزيد من الألعاب", "더 많은 게임", "GAME LAIN", "เกมอื่น",
          "ALTRI GIOCHI"),
        P("QUIT", "退出", "SALIR", "BEENDEN", "QUITTER", "SAIR", "ÇIKIŞ", "終了", "خروج", "종료", "KELUAR",
          "ออก", "ESCI"),
        P("BACK", "返回", "ATRÁS", "ZURÜCK", "RETOUR", "VOLTAR", "GERİ", "戻る", "رجوع", "뒤로", "KEMBALI",
          "กลับ", "INDIETRO"),
        P("FLY", "起飞", "VOLAR", "FLIEGEN", "VOLER", "VOAR", "UÇ", "飛ぶ", "طِر", "비행", "TERBANG", "บิน",
          "VOLA"),
        P("PAINT", "涂装", "PINTURA", "LACK", "PEINTURE", "PINTURA", "BOYA", "塗装", "الطلاء", "도색", "CAT",
          "ทาสี", "VERNICE"),
        P("STICKERS", "贴纸", "PEGATINAS", "AUFKLEBER", "AUTOCOLLANTS", "ADESIVOS", "ÇIKARTMALAR",
          "ステッカー", "ملصقات", "스티커", "STIKER", "สติกเกอร์", "ADESIVI"),
        P("Loading\xe2\x80\xa6", "加载中…", "Cargando…", "Lädt…", "Chargement…", "Carregando…", "Yükleniyor…",
          "読み込み中…", "جارٍ التحميل…", "로딩 중…", "Memuat…", "กำลังโหลด…", "Caricamento…"),
        P("PRIVACY", "隐私", "PRIVACIDAD", "DATENSCHUTZ", "CONFIDENTIALITÉ", "PRIVACIDADE", "GİZLİLİK",
          "プライバシー", "الخصوصية", "개인정보", "PRIVASI", "ความเป็นส่วนตัว", "PRIVACY"),
        P("drag, scroll or A/D to look around", "拖动、滚动或按 A/D 环顾四周",
          "arrastra, usa la rueda o A/D para mirar alrededor", "ziehen, scrollen oder A/D zum Umsehen",
          "glissez, faites défiler ou A/D pour regarder autour",
          "arraste, role ou use A/D para olhar ao redor",
          "etrafa bakmak için sürükleyin, kaydırın ya da A/D'ye basın", "ドラッグ、スクロール、A/Dで見回す",
          "اسحب أو مرّر أو استخدم A/D للنظر حولك", "드래그, 스크롤 또는 A/D로 둘러보기",
          "seret, gulir, atau A/D untuk melihat sekeliling", "ลาก เลื่อน หรือกด A/D เพื่อมองไปรอบๆ",
          "trascina, scorri o usa A/D per guardarti intorno"),
        P("career  \xc2\xb7  race  \xc2\xb7  rescue", "生涯  ·  竞速  ·  救援",
          "carrera  ·  competición  ·  rescate", "Karriere  ·  Rennen  ·  Rettung",
          "carrière  ·  course  ·  sauvetage", "carreira  ·  corrida  ·  resgate",
          "kariyer  ·  yarış  ·  kurtarma", "キャリア  ·  レース  ·  救助", "المسيرة  ·  السباق  ·  الإنقاذ",
          "커리어  ·  레이스  ·  구조", "karier  ·  balapan  ·  penyelamatan", "อาชีพ  ·  แข่ง  ·  กู้ภัย",
          "carriera  ·  gara  ·  soccorso"),
        P("CAREER", "生涯", "CARRERA", "KARRIERE", "CARRIÈRE", "CARREIRA", "KARİYER", "キャリア", "المسيرة",
          "커리어", "KARIER", "อาชีพ", "CARRIERA"),
        P("RACE", "竞速", "CARRERA", "RENNEN", "COURSE", "CORRIDA", "YARIŞ", "レース", "سباق", "레이스",
          "BALAPAN", "แข่ง", "GARA"),
        P("RESCUE", "救援", "RESCATE", "RETTUNG", "SAUVETAGE", "RESGATE", "KURTARMA", "救助", "إنقاذ", "구조",
          "PENYELAMATAN", "กู้ภัย", "SOCCORSO"),
        P("CHOOSE A MODE", "选择模式", "ELIGE UN MODO", "MODUS WÄHLEN", "CHOISIS UN MODE", "ESCOLHA UM MODO",
          "MOD SEÇ", "モードを選択", "اختر وضعًا", "모드 선택", "PILIH MODE", "เลือกโหมด",
          "SCEGLI UNA MODALITÀ"),
        P("YES", "是", "SÍ", "JA", "OUI", "SIM", "EVET", "はい", "نعم", "예", "YA", "ใช่", "SÌ"),
        P("NO", "否", "NO", "NEIN", "NON", "NÃO", "HAYIR", "いいえ", "لا", "아니요", "TIDAK", "ไม่", "NO"),
        P("OPEN", "打开", "ABRIR", "ÖFFNEN", "OUVRIR", "ABRIR", "AÇ", "開く", "افتح", "열기", "BUKA", "เปิด",
          "APRI"),
    };
    // Returned by reference on purpose. A copy would be costly on each call, and the index would
    // then be filled with addresses inside a temporary table that is gone once its loop ends.
    return b;
}

// Gives the entry for an English text without scanning the table. Only the English is a key,
// because translations are not unique: the Spanish CARRERA stands for both CAREER and RACE, and
// the German WEITER for CONTINUE, NEXT and RESUME. A translated caption could not be traced back
// to one entry, so the index does not offer that direction.
const std::unordered_map<std::string_view, const LabelTexts*>& index() {
    // The lambda runs once, on the first call, and lets a loop fill the map before it becomes
    // const. It calls book(), so the table is complete before the index is. Local statics are
    // destroyed in the reverse order of their completion, so at exit the index goes first, while
    // the texts its keys view still exist. Keep that call inside the initialiser to keep the
    // order.
    static const auto idx = [] {
        // View keys save a second copy of the English texts and let find() search with the view it
        // receives, without building a string. The price is that a key is only as good as the
        // characters it points to, so an entry's English must not be edited once the index exists:
        // the stored hash would no longer fit the text.
        std::unordered_map<std::string_view, const LabelTexts*> m;
        // The loop variable has to be a reference: with a copy, &t would be the address of a local
        // that ends with each pass. emplace keeps the element already present when a key comes
        // again, so of two entries with the same English the earlier one in the table would win.
        // The later one could not be found, and nothing would report it.
        for (const LabelTexts& t : book())
            m.emplace(*t.EnglishText, &t);
        // Handing the map out by value is harmless, since its keys and pointers refer to the table
        // and not to the map itself. It is moved or built in place, and the entries stay where
        // they are.
        return m;
    }();
    // After the first call only the static's own check stands before this line, so asking for the
    // index once per text, as translateScene() does, does not rebuild anything.
    return idx;
}

} // namespace

// Matches the whole caption byte for byte; case, spaces and punctuation count. "LOADING..." and
// the menu's mixed-case Loading entry are separate keys, and neither stands in for the other. "Age
// 25" is found but "Age 26" gives null, because the number is part of the key: a caption with a
// changing value needs an entry for each value or a separate label for its fixed part. Null means
// there are no translations. A found entry belongs to the table, so the caller must not delete it,
// and it stays valid after the text behind english is gone.
const LabelTexts* PhraseBook::find(std::string_view english) {
    // The first lookup of the program pays for building both the table and the index; later ones
    // cost a hash and a comparison on average. The map does not change after it is built, so the
    // iterator cannot be invalidated between this line and the next.
    auto it = index().find(english);
    // The end test has to come before the iterator is used. What comes back is the address stored
    // when the index was built, so two lookups of one caption give the same pointer. "YES" gives
    // the entry whose French text is OUI, while "OUI" itself gives null.
    return it == index().end() ? nullptr : it->second;
}

// Counts entries, so a phrase with its thirteen languages is one. It asks the table and not the
// index, which means it can run before any lookup without building the index. If an English text
// were ever entered twice, both entries would count here although only one could be found.
int PhraseBook::size() {
    // The cast makes the narrowing from the vector's unsigned size explicit; a table written out
    // by hand stays far below the range of int.
    return static_cast<int>(book().size());
}

// Makes a single pass over the objects that exist now. A text created afterwards, or given an
// English caption later, is not picked up, so call it once the scene's texts are in place. The
// result is the number of texts labelled in this pass: a scene showing PLAY, SKYHOP and BACK, none
// of them labelled yet, gives 2, because SKYHOP has no entry. It needs a current Runtime, which it
// asks for the scene to work on.
int PhraseBook::translateScene() {
    // Read once before the loop, so all objects are compared with the same scene for the whole
    // pass.
    const int scene = engine::Runtime::current().scenes().targetSceneHandle();
    // Starts from zero on each call and is not kept between calls. A result of 0 can mean that
    // nothing matched, but also that the matching texts already had their labels.
    int n = 0;
    // The list is not limited to one scene, so the test below does the choosing. The cost
    // therefore grows with all live objects and not just with the texts of the target scene, which
    // makes this a job for scene changes and not for each frame.
    for (engine::GameObject* g : engine::allGameObjects()) {
        // Passes over objects of other scenes and those already marked for destruction but still
        // listed. Labelling the latter would be wasted work and would raise the count for texts
        // about to vanish. Both tests are simple and come before the component lookups, so most of
        // the unwanted objects are dropped cheaply.
        if (g->sceneHandle() != scene || g->destroyRequested()) continue;
        // Looks at the object's own Text only. The result is null for an object without one, such
        // as a plain image or an empty holder for other elements.
        engine::Text* t = g->getComponent<engine::Text>();
        // The null test comes first because t is used below. The second test leaves alone a text
        // that already carries a LanguageLabel: it has its translations, perhaps chosen by other
        // code, and what it shows now may be one of them and no longer the English key. Such texts
        // are not counted either.
        if (!t || g->getComponent<LanguageLabel>()) continue;
        // Looks up what the text shows at this moment, so the caption must still be in English:
        // one that already reads WEITER finds nothing. The string has to match as a whole, so
        // "SPD" is found but "SPD 120" is not. Player names, scores and other captions without an
        // entry stay as they are. The pointer refers to the table and not to the text, so it
        // remains good even if the caption changes afterwards.
        if (const LabelTexts* tr = find(t->text())) {
            // The entry lives in the static table, so the reference stays valid whether the label
            // copies the texts or keeps pointing at them, and also after this scene has ended.
            LanguageLabel::attach(*t, *tr);
            // Counted only here, past all the filters and the lookup, so the total does not
            // include texts that were skipped or had no entry.
            ++n;
        }
    }
    return n;
}

} // namespace content
