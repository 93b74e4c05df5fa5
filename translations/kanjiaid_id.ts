<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Urungkan</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>U&amp;langi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Po&amp;tong</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Urungkan</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>U&amp;langi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Po&amp;tong</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
</context>
<context>
    <name>kanjiaid</name>
    <message>
        <source>Kanji Learning Program</source>
        <extracomment>Title of every message box and input box</extracomment>
        <translation>Program Belajar Kanji</translation>
    </message>
</context>
<context>
    <name>kanjiaid::Form1</name>
    <message>
        <source>Enter the English word:</source>
        <translation>Masukkan kata Inggris:</translation>
    </message>
    <message>
        <source>Enter the Kunyomi:</source>
        <translation>Masukkan kunyomi:</translation>
    </message>
    <message>
        <source>The Kunyomi:</source>
        <extracomment>Caption of the reading shown in the English-to-Japanese direction</extracomment>
        <translation>Kunyomi:</translation>
    </message>
    <message>
        <source>The English word:</source>
        <extracomment>Caption of the meaning shown in the Japanese-to-English direction</extracomment>
        <translation>Kata bahasa Inggris:</translation>
    </message>
    <message>
        <source>Velmora University: Online Kanji Learning Program</source>
        <translation>Universitas Velmora: Program Belajar Kanji Daring</translation>
    </message>
    <message>
        <source>English-Japanese Kanji Dictionary</source>
        <translation>Kamus Kanji Inggris-Jepang</translation>
    </message>
    <message>
        <source>Version 1.01 (245 kanji of level 3 and 4)</source>
        <translation>Versi 1.01 (245 kanji tingkat 3 dan 4)</translation>
    </message>
    <message>
        <source>JLPT</source>
        <extracomment>Beside the version line: the examination whose levels the records follow</extracomment>
        <translation>JLPT</translation>
    </message>
    <message>
        <source>English to Japanese</source>
        <translation>Inggris ke Jepang</translation>
    </message>
    <message>
        <source>Japanese to English</source>
        <translation>Jepang ke Inggris</translation>
    </message>
    <message>
        <source>Browse Up</source>
        <comment>records</comment>
        <extracomment>Shows the record with the next higher record number</extracomment>
        <translation>Telusur Naik</translation>
    </message>
    <message>
        <source>Check Expression</source>
        <translation>Periksa Ungkapan</translation>
    </message>
    <message>
        <source>Browse Down</source>
        <comment>records</comment>
        <extracomment>Shows the record with the next lower record number</extracomment>
        <translation>Telusur Turun</translation>
    </message>
    <message>
        <source>Show/hide the word in Indonesian</source>
        <translation>Tampilkan/sembunyikan kata bahasa Indonesia</translation>
    </message>
    <message>
        <source>Search for the word</source>
        <translation>Cari kata</translation>
    </message>
    <message>
        <source>Record number:</source>
        <translation>Nomor entri:</translation>
    </message>
    <message>
        <source>Hear the kunyomi sound</source>
        <translation>Dengarkan bunyi kunyomi</translation>
    </message>
    <message>
        <source>The Kanji and its onyomi:</source>
        <translation>Kanji dan onyominya:</translation>
    </message>
    <message>
        <source>Kanji level:</source>
        <extracomment>Caption of the record&apos;s level (3 or 4) in the examination</extracomment>
        <translation>Tingkat kanji:</translation>
    </message>
    <message>
        <source>Show/hide Onyomi, Kunyomi, Example</source>
        <translation>Tampilkan/sembunyikan Onyomi, Kunyomi, Contoh</translation>
    </message>
    <message>
        <source>The kunyomi:</source>
        <extracomment>Caption of the reading before the window has loaded; replaced at once by &quot;The Kunyomi:&quot;</extracomment>
        <translation>Kunyomi:</translation>
    </message>
    <message>
        <source>Example(s) on Onyomi:</source>
        <translation>Contoh onyomi:</translation>
    </message>
    <message>
        <source>The word in Indonesian:</source>
        <translation>Kata bahasa Indonesia:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>NOTE: ( ) on kunyomi indicates intransitif verb/jidoushi</source>
        <translation>CATATAN: ( ) pada kunyomi menandai verba intransitif/jidoushi</translation>
    </message>
    <message>
        <source>Record number</source>
        <extracomment>Spoken names of the labels that show a record&apos;s fields</extracomment>
        <translation>Nomor entri</translation>
    </message>
    <message>
        <source>Kanji</source>
        <translation>Kanji</translation>
    </message>
    <message>
        <source>Onyomi</source>
        <translation>Onyomi</translation>
    </message>
    <message>
        <source>Kunyomi</source>
        <translation>Kunyomi</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Contoh</translation>
    </message>
    <message>
        <source>Indonesian word</source>
        <translation>Kata bahasa Indonesia</translation>
    </message>
    <message>
        <source>Kanji level</source>
        <translation>Tingkat kanji</translation>
    </message>
    <message>
        <source>Word to search</source>
        <translation>Kata yang dicari</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The menu bar&apos;s one item, which shows the help text</extracomment>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Sorry, the word is not yet in the dictionary!</source>
        <translation>Maaf, kata itu belum ada dalam kamus!</translation>
    </message>
    <message>
        <source>Please enter a record number from 1 to %1.</source>
        <translation>Masukkan nomor entri dari 1 sampai %1.</translation>
    </message>
    <message>
        <source>Sorry, This is the last record. Enter the record number (1 to %1) !</source>
        <translation>Maaf, ini entri terakhir. Masukkan nomor entri (1 sampai %1)!</translation>
    </message>
    <message>
        <source>Sorry, This is the first record. Enter the record number (1 to %1) !</source>
        <translation>Maaf, ini entri pertama. Masukkan nomor entri (1 sampai %1)!</translation>
    </message>
    <message>
        <source>Sorry the sound file is not available yet</source>
        <translation>Maaf, berkas suaranya belum tersedia</translation>
    </message>
    <message>
        <source>Do you know that the most frequently used kanji (1945) consist of: (A) 152 basic form (single unit) Kanji (B) 483 Semantic compound Kanji (kanji with similar meaning based on its classifiers/parts), (C) 1310 Phonetic compound Kanji (Kanji with same/similar pronounciation based on its left/right/up/down part or bushu)? By remembering the onyomi reading of Phonetic compound Kanji, you can easily guess the pronounciation of almost 67 % of them!</source>
        <translation>Tahukah Anda bahwa kanji yang paling sering digunakan (1945) terdiri atas: (A) 152 kanji bentuk dasar (satu unsur), (B) 483 kanji gabungan semantis (kanji dengan makna serupa berdasarkan penggolong/bagiannya), (C) 1310 kanji gabungan fonetis (kanji dengan lafal sama/serupa berdasarkan bagian kiri/kanan/atas/bawahnya atau bushu)? Dengan mengingat bacaan onyomi kanji gabungan fonetis, Anda dapat dengan mudah menebak lafal hampir 67 % di antaranya!</translation>
    </message>
    <message>
        <source>Press the kanji, or Ctrl+K, to practise writing it</source>
        <translation>Tekan kanji ini, atau Ctrl+K, untuk berlatih menulisnya</translation>
    </message>
</context>
<context>
    <name>kanjiaid::Form2</name>
    <message>
        <source>dictionary-form:</source>
        <translation>bentuk kamus:</translation>
    </message>
    <message>
        <source>masu-form:</source>
        <translation>bentuk masu:</translation>
    </message>
    <message>
        <source>ta-form:</source>
        <translation>bentuk ta:</translation>
    </message>
    <message>
        <source>te-form:</source>
        <translation>bentuk te:</translation>
    </message>
    <message>
        <source>Imperative form:</source>
        <translation>Bentuk perintah:</translation>
    </message>
    <message>
        <source>Conditional-form:</source>
        <translation>Bentuk andaian:</translation>
    </message>
    <message>
        <source>Volitional form:</source>
        <translation>Bentuk niat:</translation>
    </message>
    <message>
        <source>nai-form:</source>
        <translation>bentuk nai:</translation>
    </message>
    <message>
        <source>Passive-form:</source>
        <translation>Bentuk pasif:</translation>
    </message>
    <message>
        <source>Causative-form:</source>
        <translation>Bentuk kausatif:</translation>
    </message>
    <message>
        <source>Velmora University, Japan</source>
        <translation>Universitas Velmora, Jepang</translation>
    </message>
    <message>
        <source>Enter any kanji expression (on Japanese O/S only):</source>
        <translation>Masukkan ungkapan kanji apa saja (hanya pada OS berbahasa Jepang):</translation>
    </message>
    <message>
        <source>or Paste from other source</source>
        <translation>atau Tempel dari sumber lain</translation>
    </message>
    <message>
        <source>On, kun, meaning:</source>
        <translation>On, kun, arti:</translation>
    </message>
    <message>
        <source>Kanji expression</source>
        <translation>Ungkapan kanji</translation>
    </message>
    <message>
        <source>Kunyomi, onyomi and meaning</source>
        <translation>Kunyomi, onyomi, dan arti</translation>
    </message>
    <message>
        <source>RUN and click on any kanji below:</source>
        <extracomment>Lays the expression out below, one character a cell</extracomment>
        <translation>JALANKAN, lalu klik kanji mana saja di bawah:</translation>
    </message>
    <message>
        <source>Back to Main</source>
        <translation>Kembali ke Utama</translation>
    </message>
    <message>
        <source>Character %1</source>
        <translation>Karakter %1</translation>
    </message>
    <message>
        <source>Enter any verb in romaji:</source>
        <translation>Masukkan verba dalam romaji:</translation>
    </message>
    <message>
        <source>Verb in romaji</source>
        <translation>Verba dalam romaji</translation>
    </message>
    <message>
        <source>RUN</source>
        <comment>conjugate the verb</comment>
        <translation>JALANKAN</translation>
    </message>
    <message>
        <source>Select one or more:</source>
        <translation>Pilih satu atau lebih:</translation>
    </message>
    <message>
        <source>We will take the first %1 letters only!</source>
        <translation>Hanya %1 huruf pertama yang akan diambil!</translation>
    </message>
    <message>
        <source>That kanji isn&apos;t in this dictionary yet.</source>
        <translation>Kanji itu belum ada dalam kamus ini.</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>A second action of a character&apos;s cell, for screen readers: opens the writing practice</extracomment>
        <translation>Tulis</translation>
    </message>
    <message>
        <source>Double-click a kanji, or choose it and press Ctrl+K, to practise writing it</source>
        <translation>Klik dua kali sebuah kanji, atau pilih lalu tekan Ctrl+K, untuk berlatih menulisnya</translation>
    </message>
</context>
<context>
    <name>kanjiaid::WritingWindow</name>
    <message>
        <source>Velmora University: Kanji Writing Practice</source>
        <translation>Velmora University: Latihan Menulis Kanji</translation>
    </message>
    <message>
        <source>Loading the stroke order…</source>
        <translation>Memuat urutan goresan…</translation>
    </message>
    <message>
        <source>Stroke order</source>
        <translation>Urutan goresan</translation>
    </message>
    <message>
        <source>Kanji</source>
        <translation>Kanji</translation>
    </message>
    <message>
        <source>Kunyomi</source>
        <translation>Kunyomi</translation>
    </message>
    <message>
        <source>Onyomi</source>
        <translation>Onyomi</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Arti</translation>
    </message>
    <message>
        <source>Indonesian word</source>
        <translation>Kata dalam bahasa Indonesia</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Kunyomi:</source>
        <translation>Kunyomi:</translation>
    </message>
    <message>
        <source>Onyomi:</source>
        <translation>Onyomi:</translation>
    </message>
    <message>
        <source>Meaning:</source>
        <translation>Arti:</translation>
    </message>
    <message>
        <source>Indonesian:</source>
        <translation>Bahasa Indonesia:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Tulis</translation>
    </message>
    <message>
        <source>Trace</source>
        <extracomment>Writing over the stroke order, drawn faintly in the square</extracomment>
        <translation>Jiplak</translation>
    </message>
    <message>
        <source>Find by drawing</source>
        <translation>Cari dengan menggambar</translation>
    </message>
    <message>
        <source>Writing square</source>
        <translation>Kotak menulis</translation>
    </message>
    <message>
        <source>Write here with the mouse, a pen or a finger, one stroke at a time; each stroke is judged when it is finished</source>
        <translation>Tulis di sini dengan tetikus, pena, atau jari, satu goresan setiap kali; setiap goresan dinilai begitu selesai</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tanggapan</translation>
    </message>
    <message>
        <source>Closest:</source>
        <translation>Paling mirip:</translation>
    </message>
    <message>
        <source>Describe the next stroke</source>
        <translation>Jelaskan goresan berikutnya</translation>
    </message>
    <message>
        <source>Again</source>
        <extracomment>Starts writing the same kanji again</extracomment>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Next kanji</source>
        <translation>Kanji berikutnya</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>The stroke order could not be loaded. Check the connection, then open this window again.</source>
        <translation>Urutan goresan tidak dapat dimuat. Periksa sambungan, lalu buka jendela ini lagi.</translation>
    </message>
    <message numerus="yes">
        <source>%1 drawn with its %n stroke(s) numbered in writing order</source>
        <translation>
            <numerusform>%1 digambar dengan %n goresannya bernomor menurut urutan menulis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stroke(s)</source>
        <translation>
            <numerusform>%n goresan</numerusform>
        </translation>
    </message>
    <message>
        <source>radical %1 %2</source>
        <extracomment>The classical (Kangxi) radical: its number, then its form</extracomment>
        <translation>radikal %1 %2</translation>
    </message>
    <message>
        <source>school grade %1</source>
        <translation>kelas %1 sekolah dasar</translation>
    </message>
    <message>
        <source>taught in secondary school</source>
        <translation>diajarkan di sekolah menengah</translation>
    </message>
    <message>
        <source>not taught at school</source>
        <translation>tidak diajarkan di sekolah</translation>
    </message>
    <message>
        <source>frequency rank %1</source>
        <extracomment>Its rank among the 2,500 kanji most used in newspapers</extracomment>
        <translation>peringkat kekerapan %1</translation>
    </message>
    <message>
        <source>not among the 2,500 most used</source>
        <translation>tidak termasuk 2.500 yang paling sering dipakai</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between facts</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Write %1 in the square, stroke by stroke.</source>
        <translation>Tulis %1 di dalam kotak, goresan demi goresan.</translation>
    </message>
    <message>
        <source>Trace %1 over its stroke order, stroke by stroke.</source>
        <translation>Jiplak %1 di atas urutan goresannya, goresan demi goresan.</translation>
    </message>
    <message>
        <source>Draw a kanji in its usual stroke order: the closest are offered below.</source>
        <translation>Gambar sebuah kanji dengan urutan goresan yang biasa: yang paling mirip ditawarkan di bawah.</translation>
    </message>
    <message>
        <source>Stroke %1 of %2: good.</source>
        <translation>Goresan %1 dari %2: bagus.</translation>
    </message>
    <message>
        <source>Stroke %1: it goes the other way.</source>
        <translation>Goresan %1: arahnya terbalik.</translation>
    </message>
    <message>
        <source>Stroke %1: that is a later stroke.</source>
        <translation>Goresan %1: itu goresan yang lebih belakang.</translation>
    </message>
    <message>
        <source>Stroke %1: it starts in the wrong place.</source>
        <translation>Goresan %1: awalnya di tempat yang salah.</translation>
    </message>
    <message>
        <source>Stroke %1: it ends in the wrong place.</source>
        <translation>Goresan %1: akhirnya di tempat yang salah.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Petunjuk: %1</translation>
    </message>
    <message numerus="yes">
        <source>Well done: you wrote %1 in %n stroke(s).</source>
        <translation>
            <numerusform>Bagus sekali: kamu menulis %1 dalam %n goresan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Mistakes: %1.</source>
        <translation>Kesalahan: %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A kanji found by drawing, for screen readers: the kanji, then its meaning</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show %1 in the dictionary</source>
        <translation>Tampilkan %1 di kamus</translation>
    </message>
    <message numerus="yes">
        <source>Closest to your %n stroke(s): %1.</source>
        <translation>
            <numerusform>Paling mirip dengan %n goresanmu: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between kanji</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>a dot at the %1</source>
        <translation>sebuah titik di %1</translation>
    </message>
    <message>
        <source>from the %1, %2</source>
        <translation>dari %1, %2</translation>
    </message>
    <message>
        <source>stroke %1 of %2: %3.</source>
        <translation>goresan %1 dari %2: %3.</translation>
    </message>
    <message>
        <source>Every stroke is written: press Again to write it once more.</source>
        <translation>Semua goresan sudah ditulis: tekan Ulangi untuk menulisnya sekali lagi.</translation>
    </message>
    <message>
        <source>Write the kanji in the square, one stroke at a time, in its stroke order; the diagram numbers each stroke where it starts. Each stroke is judged as you finish it: by where it starts and ends and which way it goes, not by its shape in between. After three tries at one stroke, a hint shows where it starts and which way it goes. Trace writes over the diagram; Find by drawing offers the kanji closest to what you draw. Ctrl+K opens this window from the dictionary or from a character of an expression.

Stroke order diagrams: the KanjiStrokeOrders font by Ulrich Apel with the AAAA and Wadoku projects (BSD licence). Strokes: KanjiVG by Ulrich Apel (CC BY-SA 3.0). Strokes, radicals, grades and frequencies: KANJIDIC2 by the Electronic Dictionary Research and Development Group (CC BY-SA 3.0).</source>
        <translation>Tulis kanji di dalam kotak, satu goresan setiap kali, menurut urutan goresannya; diagram memberi nomor setiap goresan di tempat goresan itu dimulai. Setiap goresan dinilai begitu selesai: menurut tempat awal dan akhirnya serta arahnya, bukan menurut bentuknya di antaranya. Setelah tiga kali mencoba satu goresan, sebuah petunjuk menunjukkan tempat awal dan arahnya. Jiplak menulis di atas diagram; Cari dengan menggambar menawarkan kanji yang paling mirip dengan gambaranmu. Ctrl+K membuka jendela ini dari kamus atau dari sebuah karakter ungkapan.

Diagram urutan goresan: fon KanjiStrokeOrders oleh Ulrich Apel bersama proyek AAAA dan Wadoku (lisensi BSD). Goresan: KanjiVG oleh Ulrich Apel (CC BY-SA 3.0). Goresan, radikal, kelas dan kekerapan: KANJIDIC2 oleh Electronic Dictionary Research and Development Group (CC BY-SA 3.0).</translation>
    </message>
    <message>
        <source>top left</source>
        <comment>where a stroke starts</comment>
        <translation>kiri atas</translation>
    </message>
    <message>
        <source>top</source>
        <comment>where a stroke starts</comment>
        <translation>atas</translation>
    </message>
    <message>
        <source>top right</source>
        <comment>where a stroke starts</comment>
        <translation>kanan atas</translation>
    </message>
    <message>
        <source>left</source>
        <comment>where a stroke starts</comment>
        <translation>kiri</translation>
    </message>
    <message>
        <source>middle</source>
        <comment>where a stroke starts</comment>
        <translation>tengah</translation>
    </message>
    <message>
        <source>right</source>
        <comment>where a stroke starts</comment>
        <translation>kanan</translation>
    </message>
    <message>
        <source>bottom left</source>
        <comment>where a stroke starts</comment>
        <translation>kiri bawah</translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>where a stroke starts</comment>
        <translation>bawah</translation>
    </message>
    <message>
        <source>bottom right</source>
        <comment>where a stroke starts</comment>
        <translation>kanan bawah</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the way a stroke goes</comment>
        <translation>ke kanan</translation>
    </message>
    <message>
        <source>down and to the right</source>
        <comment>the way a stroke goes</comment>
        <translation>ke kanan bawah</translation>
    </message>
    <message>
        <source>down</source>
        <comment>the way a stroke goes</comment>
        <translation>ke bawah</translation>
    </message>
    <message>
        <source>down and to the left</source>
        <comment>the way a stroke goes</comment>
        <translation>ke kiri bawah</translation>
    </message>
    <message>
        <source>left</source>
        <comment>the way a stroke goes</comment>
        <translation>ke kiri</translation>
    </message>
    <message>
        <source>up and to the left</source>
        <comment>the way a stroke goes</comment>
        <translation>ke kiri atas</translation>
    </message>
    <message>
        <source>up</source>
        <comment>the way a stroke goes</comment>
        <translation>ke atas</translation>
    </message>
    <message>
        <source>up and to the right</source>
        <comment>the way a stroke goes</comment>
        <translation>ke kanan atas</translation>
    </message>
</context>
<context>
    <name>kanjiaid::ui::ValueLabel</name>
    <message>
        <source>%1: %2</source>
        <extracomment>How a screen reader in a browser reads a value label: its name, then what it shows</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Kanji Learning Program</source>
        <extracomment>The page&apos;s title and heading: the program&apos;s name, as in the menus of a desktop</extracomment>
        <translation>Program Belajar Kanji</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Memuat program…</translation>
    </message>
    <message>
        <source>This browser cannot run the program: it does not support WebAssembly. Please open this page in a current version of Chrome, Edge, Firefox or Safari.</source>
        <translation>Peramban ini tidak dapat menjalankan program: peramban ini tidak mendukung WebAssembly. Silakan buka halaman ini di versi terbaru Chrome, Edge, Firefox, atau Safari.</translation>
    </message>
    <message>
        <source>The program could not be loaded. Check the connection and start again.</source>
        <translation>Program tidak dapat dimuat. Periksa sambungan, lalu mulai lagi.</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <translation>Program telah selesai.</translation>
    </message>
    <message>
        <source>The program has stopped because of an error.</source>
        <translation>Program berhenti karena terjadi kesalahan.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button that starts the program again once it has ended</extracomment>
        <translation>Mulai lagi</translation>
    </message>
</context>
</TS>
