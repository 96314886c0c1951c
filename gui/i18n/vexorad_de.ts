<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="lb">
<context>
    <name>TClassBookDoor</name>
    <message>
        <source>D&apos;Klassebuch kann op dësem Computer net opgemaach ginn: en Deel vum Spill feelt.</source>
        <extracomment>Said to a teacher who chose &quot;Spiller…&quot; or &quot;Klassebuch…&quot; when the class book&apos;s part of the installed game is missing or damaged.</extracomment>
        <translation>Das Klassenbuch kann auf diesem Computer nicht geöffnet werden: Ein Teil des Spiels fehlt.</translation>
    </message>
</context>
<context>
    <name>TClassFile</name>
    <message>
        <source>D&apos;Datei ka net gelies ginn.</source>
        <extracomment>Teachers read this: a class file from another computer could not be read.</extracomment>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>D&apos;Datei ass ze grouss.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Dat ass keng Klassendatei.</source>
        <translation>Das ist keine Klassendatei.</translation>
    </message>
    <message>
        <source>D&apos;Datei ass vun enger neierer Versioun.</source>
        <extracomment>The class file was written by a newer version of the game.</extracomment>
        <translation>Die Datei stammt von einer neueren Version.</translation>
    </message>
    <message>
        <source>D&apos;Datei ass onvollstänneg oder verännert.</source>
        <extracomment>The class file is cut short or was changed after it was written.</extracomment>
        <translation>Die Datei ist unvollständig oder verändert.</translation>
    </message>
    <message>
        <source>D&apos;Datei huet ongülteg Donnéeën.</source>
        <translation>Die Datei enthält ungültige Daten.</translation>
    </message>
    <message>
        <source>Deen Dossier gëtt et net.</source>
        <translation>Diesen Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>D&apos;Klassendateien an dësem Dossier sinn zesummen ze grouss. Importéiert se an e puer Deeler.</source>
        <extracomment>Teachers read this: the class files of the chosen folder are too many or too large together; nothing was imported.</extracomment>
        <translation>Die Klassendateien in diesem Ordner sind zusammen zu groß. Importieren Sie sie in mehreren Teilen.</translation>
    </message>
    <message>
        <source>D&apos;Klassendateien an dësem Dossier hunn zesummen ze vill Rätselen. Importéiert se an e puer Deeler.</source>
        <translation>Die Klassendateien in diesem Ordner haben zusammen zu viele Rätsel. Importieren Sie sie in mehreren Teilen.</translation>
    </message>
    <message>
        <source>Den Import gouf ofgebrach. Näischt gouf geännert.</source>
        <extracomment>The teacher stopped the import; the class book is as it was before.</extracomment>
        <translation>Der Import wurde abgebrochen. Nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>TClassReport</name>
    <message>
        <source>Klassebuch</source>
        <extracomment>The teacher&apos;s report of the whole class (&quot;class register&quot;).</extracomment>
        <translation>Klassenbuch</translation>
    </message>
    <message>
        <source>Numm</source>
        <extracomment>Column titles of the class table: name, riddles, share right, per level, the last 7 and 30 days, hints per riddle. Teachers read them.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rätselen</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Richteg</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Stuf 1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>Stuf 2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>Stuf 3</source>
        <translation>Stufe 3</translation>
    </message>
    <message>
        <source>Stuf 4</source>
        <translation>Stufe 4</translation>
    </message>
    <message>
        <source>7 Deeg</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 Deeg</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>Hëllef/Rätsel</source>
        <translation>Hilfen/Rätsel</translation>
    </message>
    <message>
        <source>Zeechen</source>
        <extracomment>Column titles of the table of symbols: the symbol, how often it was asked, how often its digit was right.</extracomment>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Gefrot</source>
        <translation>Gefragt</translation>
    </message>
    <message>
        <source>Eng Zort an enger Rei</source>
        <extracomment>A kind of step in a riddle&apos;s working, in the teacher&apos;s report: a row shows one symbol only (&quot;▲ + ▲ + ▲ = 12, so ▲ = 4&quot;).</extracomment>
        <translation>Eine Sorte in einer Reihe</translation>
    </message>
    <message>
        <source>Bekannt Zuelen asetzen</source>
        <extracomment>A kind of step in the teacher&apos;s report: the digits already found are put into a row, which leaves one symbol.</extracomment>
        <translation>Bekannte Zahlen einsetzen</translation>
    </message>
    <message>
        <source>Zwou Reie vergläichen</source>
        <extracomment>A kind of step in the teacher&apos;s report: two rows are compared (&quot;row 2 has one ■ more than row 1 and is 6 more&quot;).</extracomment>
        <translation>Zwei Reihen vergleichen</translation>
    </message>
    <message>
        <source>Zifferen ausprobéieren</source>
        <extracomment>A kind of step in the teacher&apos;s report: the digits 1 to 9 are tried one by one.</extracomment>
        <translation>Ziffern ausprobieren</translation>
    </message>
    <message>
        <source>D&apos;Fro-Rei zesummerechnen</source>
        <extracomment>A kind of step in the teacher&apos;s report: the question row added up.</extracomment>
        <translation>Die Fragezeile zusammenrechnen</translation>
    </message>
    <message>
        <source>Schrëtt</source>
        <extracomment>Column titles of the table of step kinds: the kind of step in a riddle&apos;s working that finds a symbol, how often such a symbol was asked, how often its digit was right.</extracomment>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>lb_LU</source>
        <extracomment>Not shown: the locale whose numbers and dates the teacher&apos;s report and its CSV follow, as QLocale reads it, the language code and the country (de_LU, fr_LU, en_GB, pt_PT).</extracomment>
        <translation>de_LU</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A share in per cent as the teacher&apos;s report writes it: %1 is the number. Put a space (in French a narrow no-break space) before the sign where your language does: &quot;33 %&quot;, &quot;33%&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 huet nach keng Rätsele gemaach.</source>
        <extracomment>In a pupil&apos;s page of the teacher&apos;s report, for the talk with the parents: %1 is the child&apos;s name.</extracomment>
        <translation>%1 hat noch keine Rätsel gelöst.</translation>
    </message>
    <message>
        <source>%1 mécht dat schonn gutt. Eng méi schwéier Stuf kann elo eng schéin Erausfuerderung sinn.</source>
        <extracomment>In a pupil&apos;s page of the teacher&apos;s report, for the talk with the parents, as a primary teacher would say it: %1 is the child&apos;s name.</extracomment>
        <translation>%1 macht das schon gut. Eine schwierigere Stufe kann jetzt eine schöne Herausforderung sein.</translation>
    </message>
    <message>
        <source>%1 kann nach üben, eng Rei mat just enger Zort Zeechen ze léisen (3 gläich Zeeche maachen 12, also ass eent 4).</source>
        <extracomment>What the child could practise, for the talk with the parents (%1: the name).</extracomment>
        <translation>%1 kann noch üben, eine Reihe mit nur einer Sorte Zeichen zu lösen (3 gleiche Zeichen machen 12, also ist eines 4).</translation>
    </message>
    <message>
        <source>%1 kann nach üben, déi Zuelen, déi ee scho weess, an eng Rei anzesetzen, fir dat lescht Zeechen ze fannen.</source>
        <extracomment>What the child could practise, for the talk with the parents (%1: the name).</extracomment>
        <translation>%1 kann noch üben, die Zahlen, die man schon weiß, in eine Reihe einzusetzen, um das letzte Zeichen zu finden.</translation>
    </message>
    <message>
        <source>%1 kann nach üben, zwou Reien ze vergläichen: Wat huet déi eng méi, a wéi vill méi ass hir Zomm?</source>
        <extracomment>What the child could practise, for the talk with the parents (%1: the name).</extracomment>
        <translation>%1 kann noch üben, zwei Reihen zu vergleichen: Was hat die eine mehr, und um wie viel ist ihre Summe größer?</translation>
    </message>
    <message>
        <source>%1 kann nach üben, d&apos;Zifferen eng no der anerer ze probéieren an all Rei nozerechnen.</source>
        <extracomment>What the child could practise, for the talk with the parents (%1: the name).</extracomment>
        <translation>%1 kann noch üben, die Ziffern eine nach der anderen auszuprobieren und jede Reihe nachzurechnen.</translation>
    </message>
    <message>
        <source>Klass: %1</source>
        <extracomment>In the header of the teacher&apos;s report: %1 is the class&apos;s name as the teacher gave it.</extracomment>
        <translation>Klasse: %1</translation>
    </message>
    <message>
        <source>Rätsele vum %1 bis den %2</source>
        <translation>Rätsel vom %1 bis zum %2</translation>
    </message>
    <message>
        <source>Nach keng Rätselen.</source>
        <translation>Noch keine Rätsel.</translation>
    </message>
    <message>
        <source>Gemaach den %1</source>
        <extracomment>In the header of the teacher&apos;s report: the day it was made.</extracomment>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Zesummen</source>
        <extracomment>In a pupil&apos;s page of the teacher&apos;s report: the row of all the pupil&apos;s riddles.</extracomment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Hëllef pro Rätsel: %1</source>
        <extracomment>In a pupil&apos;s page of the teacher&apos;s report: how many hints (&quot;Tipp&quot;) per riddle.</extracomment>
        <translation>Tipps pro Rätsel: %1</translation>
    </message>
    <message>
        <source>Fir weider ze üben:</source>
        <extracomment>In a pupil&apos;s page of the teacher&apos;s report, above the sentence on what to practise.</extracomment>
        <translation>Zum Weiterüben:</translation>
    </message>
</context>
<context>
    <name>TDialogWords</name>
    <message>
        <source>OK</source>
        <extracomment>A dialog&apos;s button: agree and go on. Read by children of 6 to 12 and their teachers.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ofbriechen</source>
        <extracomment>A dialog&apos;s button: close it without doing anything.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zoumaachen</source>
        <extracomment>A dialog&apos;s button: close it, what was done stays done.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Späicheren</source>
        <extracomment>A file dialog&apos;s button: write the file.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Opmaachen</source>
        <extracomment>A file dialog&apos;s button: read the file or folder chosen.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Jo</source>
        <extracomment>A question&apos;s button.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Neen</source>
        <extracomment>A question&apos;s button.</extracomment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Zréck</source>
        <extracomment>The file dialog&apos;s tool tip: back to the folder shown before.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Een Dossier méi héich</source>
        <extracomment>The file dialog&apos;s tool tip: the folder that holds this one.</extracomment>
        <translation>Einen Ordner höher</translation>
    </message>
    <message>
        <source>Neien Dossier</source>
        <extracomment>The file dialog&apos;s tool tip: make a new folder here.
----------
The file dialog&apos;s menu item: make a new folder here.</extracomment>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Lëscht</source>
        <extracomment>The file dialog&apos;s tool tip: show the files as a list of names.</extracomment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Detailer</source>
        <extracomment>The file dialog&apos;s tool tip: show the files with their size, type and date.</extracomment>
        <translation>Details</translation>
    </message>
    <message>
        <source>Numm</source>
        <extracomment>A column of the file dialog&apos;s list: the file&apos;s name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gréisst</source>
        <extracomment>A column of the file dialog&apos;s list: the file&apos;s size.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Typ</source>
        <extracomment>A column of the file dialog&apos;s list: the kind of file.</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Geännert</source>
        <extracomment>A column of the file dialog&apos;s list: when the file was last changed.</extracomment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Dossier:</source>
        <extracomment>The file dialog&apos;s label before the folder it shows.</extracomment>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Numm vum Dossier:</source>
        <extracomment>The folder dialog&apos;s label before the name of the folder chosen.</extracomment>
        <translation>Name des Ordners:</translation>
    </message>
    <message>
        <source>Numm vun der Datei:</source>
        <translation>Name der Datei:</translation>
    </message>
    <message>
        <source>Zort vun Datei:</source>
        <extracomment>The file dialog&apos;s label before the list of kinds of file it shows (PDF, CSV).</extracomment>
        <translation>Dateiart:</translation>
    </message>
    <message>
        <source>Ëmbenennen</source>
        <extracomment>The file dialog&apos;s menu item (right click on a file): give the file another name.</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Läschen</source>
        <extracomment>The file dialog&apos;s menu item: delete the file.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Verstoppt Dateie weisen</source>
        <extracomment>The file dialog&apos;s menu item: also list the files whose names start with a dot.</extracomment>
        <translation>Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>D&apos;Datei „%1“ gëtt et schonn. Soll se ersat ginn?</source>
        <extracomment>Asked before a saved file replaces one of the same name; %1 is its name.</extracomment>
        <translation>Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <source>%1 weisen</source>
        <extracomment>The file dialog&apos;s menu item (right click on the list&apos;s header) that shows or hides a column; %1 is the column&apos;s title (&quot;Gréisst&quot;, &quot;Typ&quot;, &quot;Geännert&quot;).</extracomment>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>Weider</source>
        <extracomment>The file dialog&apos;s tool tip: forward again to the folder left.</extracomment>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Dossieren</source>
        <extracomment>The folder dialog&apos;s only kind of file: it shows folders and nothing else.</extracomment>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>TDigitPad</name>
    <message>
        <source>Läschen</source>
        <extracomment>What a screen reader calls the digit pad&apos;s key that takes the last digit of an answer away. Read by children of 6 to 12.</extracomment>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>Wéi spillt een?</source>
        <extracomment>The title of the how-to-play page and its window; the page is read by children of 6 to 12 and read aloud to them. The same words as the item of the help menu.</extracomment>
        <translation>Wie spielt man?</translation>
    </message>
    <message>
        <source>D&apos;Rätsel</source>
        <extracomment>How-to-play page (children of 6 to 12): a heading.</extracomment>
        <translation>Das Rätsel</translation>
    </message>
    <message>
        <source>Hannert all Zeechen verstoppt sech eng Ziffer vun 1 bis 9. Déi dräi Zeechen hu verschidden Zifferen. Fann eraus, wéi eng!</source>
        <extracomment>How-to-play page: the riddle in three sentences. A symbol is a coloured shape.</extracomment>
        <translation>Hinter jedem Zeichen versteckt sich eine Ziffer von 1 bis 9. Die drei Zeichen haben verschiedene Ziffern. Finde heraus, welche!</translation>
    </message>
    <message>
        <source>Déi dräi Reien</source>
        <extracomment>How-to-play page: a heading.</extracomment>
        <translation>Die drei Reihen</translation>
    </message>
    <message>
        <source>Déi éischt dräi Reie si Rechnungen: d&apos;Zeechen ginn zesummegezielt, an hannert dem „=“ steet d&apos;Zomm.</source>
        <extracomment>How-to-play page: the three rows of sums at the top of the board.</extracomment>
        <translation>Die ersten drei Reihen sind Rechnungen: Die Zeichen werden zusammengezählt, und hinter dem „=“ steht die Summe.</translation>
    </message>
    <message>
        <source>Dräi Kreeser maachen zesumme 6, also ass all Krees 2 wäert.</source>
        <extracomment>How-to-play page: says in words what the picture above shows (three blue circles, = 6).</extracomment>
        <translation>Drei Kreise ergeben zusammen 6, also ist jeder Kreis 2 wert.</translation>
    </message>
    <message>
        <source>Zwee Zeechen niewentenee</source>
        <extracomment>How-to-play page: a heading; two symbols side by side in one column.</extracomment>
        <translation>Zwei Zeichen nebeneinander</translation>
    </message>
    <message>
        <source>Heiansdo stinn zwee Zeechen niewentenee, ouni „+“ dertëschent. Si zielen allebéid: e Stär, deen duebel do steet, zielt duebel.</source>
        <extracomment>How-to-play page: a doubled shape counts twice.</extracomment>
        <translation>Manchmal stehen zwei Zeichen nebeneinander, ohne „+“ dazwischen. Beide zählen: Ein Stern, der doppelt dasteht, zählt doppelt.</translation>
    </message>
    <message>
        <source>Zwee Stären an zwee Kreeser: 3 + 3 + 2 + 2 = 10.</source>
        <extracomment>How-to-play page: the picture above in words (two stars, then two single circles, = 10).</extracomment>
        <translation>Zwei Sterne und zwei Kreise: 3 + 3 + 2 + 2 = 10.</translation>
    </message>
    <message>
        <source>Déi lescht Rei</source>
        <extracomment>How-to-play page: a heading.</extracomment>
        <translation>Die letzte Reihe</translation>
    </message>
    <message>
        <source>An der leschter Rei steet e „?“ amplaz vun der Zomm. Déi Zomm solls du fannen.</source>
        <extracomment>How-to-play page: the fourth row shows &quot;?&quot; instead of its sum.</extracomment>
        <translation>In der letzten Reihe steht ein „?“ statt der Summe. Diese Summe sollst du finden.</translation>
    </message>
    <message>
        <source>Hei ass d&apos;Resultat 2 + 3 + 3 = 8.</source>
        <extracomment>How-to-play page: the picture above in words (circle + star + star = ?).</extracomment>
        <translation>Hier ist das Ergebnis 2 + 3 + 3 = 8.</translation>
    </message>
    <message>
        <source>Wat kënnt wouhin?</source>
        <extracomment>How-to-play page: a heading.</extracomment>
        <translation>Was kommt wohin?</translation>
    </message>
    <message>
        <source>Riets stinn déi dräi Zeechen nach eng Kéier. Schreif hannert all Zeechen seng Ziffer an hannert „%1“ d&apos;Zomm vun der leschter Rei. Dréck dann op „%2“.</source>
        <extracomment>How-to-play page: what to type where. %1 is the label of the last answer field (&quot;Resultat&quot;), %2 the main button&apos;s caption for checking the answers (&quot;Änwert&quot;).</extracomment>
        <translation>Rechts stehen die drei Zeichen noch einmal. Schreibe hinter jedes Zeichen seine Ziffer und hinter „%1“ die Summe der letzten Reihe. Drücke dann auf „%2“.</translation>
    </message>
    <message>
        <source>De Krees ass 2, de Stär 3, an d&apos;Resultat 8.</source>
        <extracomment>How-to-play page: the picture above in words (circle = 2, star = 3, result = 8).</extracomment>
        <translation>Der Kreis ist 2, der Stern 3 und das Ergebnis 8.</translation>
    </message>
    <message>
        <source>Haken a Kräiz</source>
        <extracomment>How-to-play page: a heading; the check mark and the cross beside each answer.</extracomment>
        <translation>Haken und Kreuz</translation>
    </message>
    <message>
        <source>No „%1“ weist e Bild bei all Äntwert, ob se stëmmt: den Haken heescht richteg, d&apos;Kräiz heescht falsch. Wann eppes falsch ass, weist „%2“ dir déi richteg Äntwerten. Mat „%3“ kënnt dat nächst Rätsel.</source>
        <extracomment>How-to-play page: %1 is the caption &quot;Änwert&quot; (check), %2 the solution button (&quot;Léisung&quot;), %3 the caption &quot;Weider&quot; (next).</extracomment>
        <translation>Nach „%1“ zeigt ein Bild bei jeder Antwort, ob sie stimmt: Der Haken heißt richtig, das Kreuz heißt falsch. Wenn etwas falsch ist, zeigt dir „%2“ die richtigen Antworten. Mit „%3“ kommt das nächste Rätsel.</translation>
    </message>
    <message>
        <source>Schwieregkeet</source>
        <extracomment>How-to-play page: a heading.</extracomment>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Ënner „%1“ → „%2“ wiels du, wéi schwéier d&apos;Rätsele sinn:</source>
        <extracomment>How-to-play page: %1 is the menu &quot;Astellungen&quot; (settings), %2 its item &quot;Schwieregkeet&quot;.</extracomment>
        <translation>Unter „%1“ → „%2“ wählst du, wie schwer die Rätsel sind:</translation>
    </message>
    <message>
        <source>%1: all Rei weist dräimol datselwecht Zeechen.</source>
        <extracomment>How-to-play page: %1 is the name of level 1 (&quot;ganz einfach&quot;).</extracomment>
        <translation>%1: Jede Reihe zeigt dreimal dasselbe Zeichen.</translation>
    </message>
    <message>
        <source>%1: eng Rei weist dräimol datselwecht Zeechen, an deenen anere Reie sinn d&apos;Zeechen gemëscht.</source>
        <extracomment>How-to-play page: %1 is the name of level 2 (&quot;zimlech einfach&quot;).</extracomment>
        <translation>%1: Eine Reihe zeigt dreimal dasselbe Zeichen, in den anderen Reihen sind die Zeichen gemischt.</translation>
    </message>
    <message>
        <source>%1: dobäi stinn heiansdo zwee Zeechen niewentenee.</source>
        <extracomment>How-to-play page: %1 is the name of level 3 (&quot;net ëmmer einfach&quot;).</extracomment>
        <translation>%1: Dazu stehen manchmal zwei Zeichen nebeneinander.</translation>
    </message>
    <message>
        <source>%1: vill Zeechen stinn zu zwee, an der leschter Rei iwwerall.</source>
        <extracomment>How-to-play page: %1 is the name of level 4 (&quot;zimlech schwiereg&quot;).</extracomment>
        <translation>%1: Viele Zeichen stehen zu zweit, in der letzten Reihe alle.</translation>
    </message>
    <message>
        <source>Eng nei Schwieregkeet gëllt eréischt, wann s du „%1“ wiels.</source>
        <extracomment>How-to-play page: %1 is the command &quot;Nei&quot; (new game) of the first menu.</extracomment>
        <translation>Eine neue Schwierigkeit gilt erst, wenn du „%1“ wählst.</translation>
    </message>
    <message>
        <source>Formen a Faarwen</source>
        <extracomment>How-to-play page: a heading; the two options.</extracomment>
        <translation>Formen und Farben</translation>
    </message>
    <message>
        <source>Ënner „%1“ wiels du, wéi d&apos;Zeechen sech ënnerscheeden: mat „%2“ an der Form, mat „%3“ an der Faarf. Mat allebéid ass et am einfachsten.</source>
        <extracomment>How-to-play page: %1 is the menu item &quot;Zueleformen&quot; (symbols), %2 and %3 its options &quot;verschidde Formen&quot; (different shapes) and &quot;verschidde Faarwen&quot; (different colours).</extracomment>
        <translation>Unter „%1“ wählst du, wie sich die Zeichen unterscheiden: mit „%2“ in der Form, mit „%3“ in der Farbe. Mit beidem ist es am einfachsten.</translation>
    </message>
    <message>
        <source>Mat der Tastatur</source>
        <extracomment>How-to-play page: a heading.</extracomment>
        <translation>Mit der Tastatur</translation>
    </message>
    <message>
        <source>Tab: op dat nächst Feld oder de nächste Knäppchen</source>
        <extracomment>How-to-play page: the keys, one per line. Name the keys as the keyboards of the language print them (German: Strg for Ctrl).</extracomment>
        <translation>Tab: zum nächsten Feld oder Knopf</translation>
    </message>
    <message>
        <source>Enter oder Leertast: de Knäppchen drécken, deen ausgewielt ass</source>
        <extracomment>How-to-play page: a key line; Space is the space bar.</extracomment>
        <translation>Enter oder Leertaste: den ausgewählten Knopf drücken</translation>
    </message>
    <message>
        <source>Ziffertasten: d&apos;Äntwert schreiwen</source>
        <extracomment>How-to-play page: a key line.</extracomment>
        <translation>Zifferntasten: die Antwort schreiben</translation>
    </message>
    <message>
        <source>Ctrl+N: en neit Spill</source>
        <extracomment>How-to-play page: a key line.</extracomment>
        <translation>Strg+N: ein neues Spiel</translation>
    </message>
    <message>
        <source>Ctrl++ a Ctrl+-: d&apos;Fënster méi grouss oder méi kleng; Ctrl+0: nees normal</source>
        <extracomment>How-to-play page: a key line.</extracomment>
        <translation>Strg++ und Strg+-: das Fenster größer oder kleiner; Strg+0: wieder normal</translation>
    </message>
    <message>
        <source>Alt an den éischte Buschtaf vun engem Menü: de Menü opmaachen</source>
        <extracomment>How-to-play page: a key line; Alt and the first letter of a menu&apos;s name open that menu.</extracomment>
        <translation>Alt und der erste Buchstabe eines Menüs: das Menü öffnen</translation>
    </message>
    <message>
        <source>F1: dës Säit</source>
        <extracomment>How-to-play page: a key line.</extracomment>
        <translation>F1: diese Seite</translation>
    </message>
    <message>
        <source>Ctrl+Q: d&apos;Spill zoumaachen</source>
        <extracomment>How-to-play page: a key line.</extracomment>
        <translation>Strg+Q: das Spiel beenden</translation>
    </message>
    <message>
        <source>Zoumaachen</source>
        <extracomment>The button that closes the how-to-play page.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>F11: ganzen Ecran; Esc: nees d&apos;Fënster</source>
        <extracomment>How-to-play page: a key line; F11 shows the game on the whole screen, Esc leaves it.</extracomment>
        <translation>F11: ganzer Bildschirm; Esc: wieder das Fenster</translation>
    </message>
    <message>
        <source>Ufänken</source>
        <extracomment>How-to-play page: a heading; how a game begins.</extracomment>
        <translation>Anfangen</translation>
    </message>
    <message>
        <source>Dréck op „%1“: da kënnt dat éischt Rätsel op den Ecran.</source>
        <extracomment>How-to-play page: %1 is the main button&apos;s caption before the first riddle (&quot;Start&quot;).</extracomment>
        <translation>Drück auf „%1“: Dann kommt das erste Rätsel auf den Bildschirm.</translation>
    </message>
    <message>
        <source>Wann s du net weiderkënns</source>
        <extracomment>How-to-play page: a heading; the hints, for a child who is stuck.</extracomment>
        <translation>Wenn du nicht weiterkommst</translation>
    </message>
    <message>
        <source>No „%1“ weist „%2“ → „%3“ dir de ganze Wee bis bei d&apos;Léisung, an a wéi engem Schrëtt eng falsch Äntwert hierkënnt.</source>
        <extracomment>How-to-play page: %1 is the caption &quot;Änwert&quot; (check), %2 the menu &quot;Hëllef&quot; (help), %3 its item &quot;Firwat?&quot; (why?), which shows the whole way to the answers.</extracomment>
        <translation>Nach „%1“ zeigt dir „%2“ → „%3“ den ganzen Weg bis zur Lösung, und bei welchem Schritt eine falsche Antwort entsteht.</translation>
    </message>
    <message>
        <source>Virliesen a ganzen Ecran</source>
        <extracomment>How-to-play page: a heading; reading aloud and the whole screen.</extracomment>
        <translation>Vorlesen und ganzer Bildschirm</translation>
    </message>
    <message>
        <source>Mat „%1“ → „%2“ liest d&apos;Spill dir all Rätsel vir. Ctrl+R liest et nach eng Kéier.</source>
        <extracomment>How-to-play page: %1 is the menu &quot;Astellungen&quot; (settings), %2 its item &quot;Virliesen&quot; (read aloud); Ctrl+R reads the riddle again. German keyboards print Ctrl as Strg.</extracomment>
        <translation>Mit „%1“ → „%2“ liest dir das Spiel jedes Rätsel vor. Strg+R liest es noch einmal.</translation>
    </message>
    <message>
        <source>„%1“ → „%2“ (F11) weist d&apos;Spill um ganzen Ecran, grouss genuch fir d&apos;ganz Klass. Mat Esc kënnt d&apos;Fënster zréck.</source>
        <extracomment>How-to-play page: %1 is the menu &quot;Astellungen&quot; (settings), %2 its item &quot;Ganzen Ecran&quot; (full screen), whose key is F11; Esc leaves it. For a projector in a classroom.</extracomment>
        <translation>„%1“ → „%2“ (F11) zeigt das Spiel auf dem ganzen Bildschirm, groß genug für die ganze Klasse. Mit Esc kommt das Fenster zurück.</translation>
    </message>
    <message>
        <source>Ctrl+R: d&apos;Rätsel nach eng Kéier virliesen</source>
        <extracomment>How-to-play page: a key line; with reading aloud on, the riddle is read once more.</extracomment>
        <translation>Strg+R: das Rätsel noch einmal vorlesen</translation>
    </message>
    <message>
        <source>F2: en Tipp</source>
        <extracomment>How-to-play page: a key line; F2 gives a hint, as the item &quot;Tipp&quot; of the help menu does.</extracomment>
        <translation>F2: ein Tipp</translation>
    </message>
    <message>
        <source>Ënner „%1“ → „%2“ (F2) kriss du en Tipp: wéi eng Rei s du als éischt ukucke solls, a firwat. Bei all weiderem Drock kënnt de nächste Schrëtt.</source>
        <extracomment>How-to-play page: %1 is the menu &quot;Hëllef&quot; (help), %2 its item &quot;Tipp&quot; (hint), whose key is F2. Each press of it gives the next step of the way to the answers.</extracomment>
        <translation>Unter „%1“ → „%2“ (F2) bekommst du einen Tipp: welche Reihe du zuerst anschauen sollst, und warum. Jedes Mal, wenn du noch einmal drückst, kommt der nächste Schritt.</translation>
    </message>
    <message>
        <source>Ziffere mam Fanger</source>
        <extracomment>How-to-play page: a heading; the digit keys on the screen, for a tablet or a whiteboard.</extracomment>
        <translation>Ziffern mit dem Finger</translation>
    </message>
    <message>
        <source>Ouni Tastatur, op engem Tablet oder un der Tafel: „%1“ → „%2“ weist grouss Zifferen ënner dem Rätsel. Tipp op eng Ziffer, da kënnt se an d&apos;Feld, an deem s du grad schreifs. Mat ⌫ hëls du déi lescht Ziffer nees ewech.</source>
        <extracomment>How-to-play page: %1 is the menu &quot;Astellungen&quot; (settings), %2 its item &quot;Zifferen um Ecran&quot; (digits on the screen), which shows large digit keys below the board; the key with the arrow (⌫) takes the last digit away. Read by children of 6 to 12.</extracomment>
        <translation>Ohne Tastatur, auf einem Tablet oder an der Tafel: „%1“ → „%2“ zeigt große Ziffern unter dem Rätsel. Tippe auf eine Ziffer, dann kommt sie ins Feld, in das du gerade schreibst. Mit ⌫ nimmst du die letzte Ziffer wieder weg.</translation>
    </message>
    <message>
        <source>Wien spillt?</source>
        <extracomment>How-to-play page: a heading; the child chooses their own name, where the teacher has set up a class.</extracomment>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Wann deng Enseignante oder däin Enseignant eng Klass ugeluecht huet, wiels du ënner „%1“ → „%2“ däin Numm. Da weess d&apos;Spill, wat s du scho gespillt hues.</source>
        <extracomment>How-to-play page: %1 is the menu &quot;Astellungen&quot; (settings), %2 its item &quot;Spiller…&quot; (player), which is there once a teacher has set up a class.</extracomment>
        <translation>Wenn deine Lehrerin oder dein Lehrer eine Klasse angelegt hat, wählst du unter „%1“ → „%2“ deinen Namen. Dann weiß das Spiel, was du schon gespielt hast.</translation>
    </message>
    <message>
        <source>Ënnen op dëser Säit liest „%1“ dir dës ganz Säit vir.</source>
        <extracomment>How-to-play page: %1 is the button &quot;Virliesen&quot; (read aloud) at the bottom of this page, which reads the whole page aloud.</extracomment>
        <translation>Unten auf dieser Seite liest dir „%1“ die ganze Seite vor.</translation>
    </message>
    <message>
        <source>F3: „%1“, de ganze Wee bis bei d&apos;Léisung</source>
        <extracomment>How-to-play page: a key line; %1 is the help menu&apos;s item &quot;Firwat?&quot; (why?), whose key is F3: once the answers are checked, it shows the whole way to them.</extracomment>
        <translation>F3: „%1“, der ganze Weg bis zur Lösung</translation>
    </message>
</context>
<context>
    <name>TPictureElement</name>
    <message>
        <source>Richteg</source>
        <extracomment>What a screen reader says of the check-mark picture beside one answer: this answer is right. Not the score table&apos;s label of the same word. Heard by children of 6 to 12.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Falsch</source>
        <extracomment>What a screen reader says of the cross picture beside one answer: this answer is wrong. Not the score table&apos;s label of the same word. Heard by children of 6 to 12.</extracomment>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>TProgressChart</name>
    <message>
        <source>Stuf %1</source>
        <extracomment>In the teacher&apos;s chart legend: the line for one level, e.g. &quot;Stuf 2&quot;.</extracomment>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>dd.MM.</source>
        <extracomment>The day under a point of the teacher&apos;s chart, as QDate::toString writes it: day and month in your language&apos;s order, e.g. &quot;dd.MM.&quot; or &quot;dd/MM&quot;.</extracomment>
        <translation>dd.MM.</translation>
    </message>
</context>
<context>
    <name>TPupilsDesk</name>
    <message>
        <source>Gaascht</source>
        <extracomment>The pupil &quot;guest&quot;: whoever plays without choosing a name. Read by children 6 to 12.</extracomment>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Enseignant</source>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>Numm</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spiller…</source>
        <extracomment>Menu item under &quot;Astellungen&quot;: choose who plays. Read by children 6 to 12.</extracomment>
        <translation>Spieler…</translation>
    </message>
    <message>
        <source>Klassebuch…</source>
        <extracomment>Menu item under &quot;Rätsel&quot;: the teacher&apos;s report of the class (&quot;class register&quot;).</extracomment>
        <translation>Klassenbuch…</translation>
    </message>
    <message>
        <source>Klassebuch</source>
        <extracomment>Teachers and pupils read this once when the class book&apos;s file cannot be read.</extracomment>
        <translation>Klassenbuch</translation>
    </message>
    <message>
        <source>D&apos;Klassebuch ass beschiedegt a gëtt net benotzt. D&apos;Spill geet ouni Opzeechnunge weider.

D&apos;Enseignant kann en neit Klassebuch ufänken; dat aalt bleift dann ënner engem Numm mat Datum do stoen.</source>
        <translation>Das Klassenbuch ist beschädigt und wird nicht benutzt. Das Spiel geht ohne Aufzeichnungen weiter.

Die Lehrkraft kann ein neues Klassenbuch beginnen; das alte bleibt dann unter einem Namen mit Datum erhalten.</translation>
    </message>
    <message>
        <source>Neit Klassebuch…</source>
        <extracomment>Button: the teacher starts a new class book (after the PIN).</extracomment>
        <translation>Neues Klassenbuch…</translation>
    </message>
    <message>
        <source>Weiderspillen</source>
        <extracomment>Button: go on playing without records.</extracomment>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>D&apos;Rätselen kënnen elo net opgeschriwwe ginn. D&apos;Spill geet weider.</source>
        <extracomment>Said once when the records cannot be written (a full disk, a read-only folder).</extracomment>
        <translation>Die Rätsel können jetzt nicht aufgeschrieben werden. Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Nei PIN fir d&apos;Enseignant (4 bis 12 Zifferen):</source>
        <extracomment>The teacher sets a PIN the first time the teacher&apos;s part is opened.</extracomment>
        <translation>Neue PIN für die Lehrkraft (4 bis 12 Ziffern):</translation>
    </message>
    <message>
        <source>Eng PIN huet 4 bis 12 Zifferen.</source>
        <translation>Eine PIN hat 4 bis 12 Ziffern.</translation>
    </message>
    <message>
        <source>Déi nei PIN nach eng Kéier:</source>
        <translation>Die neue PIN noch einmal:</translation>
    </message>
    <message>
        <source>Déi zwou PINe sinn net d&apos;selwecht.</source>
        <translation>Die beiden PINs sind nicht gleich.</translation>
    </message>
    <message>
        <source>PIN vum Enseignant:</source>
        <translation>PIN der Lehrkraft:</translation>
    </message>
    <message>
        <source>Dës PIN ass net richteg.</source>
        <translation>Diese PIN ist nicht richtig.</translation>
    </message>
    <message>
        <source>Méi einfach Stuf: %1 – %2 vun de leschte %3 falsch</source>
        <translation>Leichtere Stufe: %1 – %2 der letzten %3 falsch</translation>
    </message>
    <message>
        <source>Nächst Stuf: %1 – %2 vun de leschte %3 richteg</source>
        <translation>Nächste Stufe: %1 – %2 der letzten %3 richtig</translation>
    </message>
    <message>
        <source>Spiller</source>
        <extracomment>Title of the dialog where a child picks its name.</extracomment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Klass…</source>
        <extracomment>Button for the teacher: edit the class list (asks for the PIN).</extracomment>
        <translation>Klasse…</translation>
    </message>
    <message>
        <source>Wien spillt?</source>
        <extracomment>In the dialog &quot;Spiller&quot;: children 6 to 12 pick their name.</extracomment>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Klass</source>
        <extracomment>Title of the teacher&apos;s dialog that edits the class list.</extracomment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Derbäisetzen…</source>
        <translation>Hinzufügen…</translation>
    </message>
    <message>
        <source>Ëmbenennen…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Ewechhuelen</source>
        <extracomment>Takes a name off the class list; the records stay in the class book.</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Erop</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Erof</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Mat allen Opzeechnunge läschen…</source>
        <extracomment>Deletes the pupil and every record of theirs, for good.</extracomment>
        <translation>Mit allen Aufzeichnungen löschen…</translation>
    </message>
    <message>
        <source>Stuf passt sech un</source>
        <extracomment>Checkbox: the game proposes an easier or harder level to this pupil.</extracomment>
        <translation>Stufe passt sich an</translation>
    </message>
    <message>
        <source>fräi</source>
        <extracomment>In the level lock list: the pupil may choose any level.</extracomment>
        <translation>frei</translation>
    </message>
    <message>
        <source>Numm vum Kand:</source>
        <extracomment>The teacher types a pupil&apos;s name.</extracomment>
        <translation>Name des Kindes:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; an all seng Opzeechnunge fir ëmmer läschen?</source>
        <extracomment>The teacher confirms deleting a pupil and all their records.</extracomment>
        <translation>„%1“ und alle Aufzeichnungen endgültig löschen?</translation>
    </message>
    <message>
        <source>Stuf fest:</source>
        <extracomment>Label before the level lock list.</extracomment>
        <translation>Feste Stufe:</translation>
    </message>
    <message>
        <source>D&apos;Klassebuch ass net do.</source>
        <translation>Das Klassenbuch ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>D&apos;PIN kann een eréischt an %1 s nees aginn.</source>
        <extracomment>After wrong PINs, the teacher must wait before trying again; %1 is a number of seconds (1 to 30), &quot;s&quot; their symbol.</extracomment>
        <translation>Die PIN kann erst in %1 s wieder eingegeben werden.</translation>
    </message>
    <message>
        <source>D&apos;Klassebuch ass grad besat</source>
        <extracomment>In the window&apos;s title while another program (an import) holds the class book; the riddles are written once it is free. Children 6 to 12 read it.</extracomment>
        <translation>Das Klassenbuch ist gerade besetzt</translation>
    </message>
    <message>
        <source>Lëscht derbäisetzen…</source>
        <extracomment>Adds many pupils at once: names pasted or read from a file, one per line.</extracomment>
        <translation>Liste hinzufügen…</translation>
    </message>
    <message>
        <source>Lëscht vun Nimm</source>
        <extracomment>Title of the file dialog where the teacher picks a list of names.</extracomment>
        <translation>Namensliste</translation>
    </message>
    <message>
        <source>Text oder CSV (*.txt *.csv)</source>
        <extracomment>The kinds of file a list of names may be.</extracomment>
        <translation>Text oder CSV (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Dës Datei ass keng Lëscht vun Nimm.</source>
        <extracomment>The file the teacher picked cannot be read as a list of names.</extracomment>
        <translation>Diese Datei ist keine Namensliste.</translation>
    </message>
    <message>
        <source>Aus enger Datei…</source>
        <extracomment>Button: fills the list with the names of a text or CSV file.</extracomment>
        <translation>Aus einer Datei…</translation>
    </message>
    <message>
        <source>Ee Numm pro Linn. Eidel Linnen an Nimm, déi schonn op der Lëscht stinn, ginn iwwersprongen.</source>
        <extracomment>Above the field where the teacher pastes the class&apos;s names.</extracomment>
        <translation>Ein Name pro Zeile. Leere Zeilen und Namen, die schon auf der Liste stehen, werden übersprungen.</translation>
    </message>
    <message>
        <source>Eng Klass huet héchstens %1 Kanner. Et gouf keen derbäigesat.</source>
        <extracomment>A list of names would make the class too large; nothing was added. %1 is 1000.</extracomment>
        <translation>Eine Klasse hat höchstens %1 Kinder. Es wurde niemand hinzugefügt.</translation>
    </message>
    <message>
        <source>D&apos;Klassebuch kann net funktionéieren, well en Deel vu Qt feelt: de Paket %1 muss nach installéiert ginn.</source>
        <extracomment>Said once to the teacher who sets up a class, or opens the class book, when Qt&apos;s SQLite driver is not installed; %1 is the Debian package that brings it (libqt6sql6-sqlite). The game goes on without records.</extracomment>
        <translation>Das Klassenbuch kann nicht funktionieren, weil ein Teil von Qt fehlt: Das Paket %1 muss noch installiert werden.</translation>
    </message>
    <message>
        <source>D&apos;Klassebuch gëtt grad vun engem anere Programm benotzt, dofir gouf näischt geännert. Probéiert et an e puer Sekonnen nach eng Kéier.</source>
        <extracomment>The teacher added, renamed, removed or moved a pupil while another program (an import, the teacher&apos;s command line tool) held the class book. What was typed stays in the dialog.</extracomment>
        <translation>Das Klassenbuch wird gerade von einem anderen Programm benutzt, deshalb wurde nichts geändert. Versuchen Sie es in ein paar Sekunden noch einmal.</translation>
    </message>
    <message>
        <source>En Numm huet 1 bis 60 Zeechen, dorënner op d&apos;mannst ee Buschtaf oder eng Ziffer, a keng Steierzeechen.</source>
        <extracomment>A name the teacher typed is refused. &quot;Steierzeechen&quot;: control characters.</extracomment>
        <translation>Ein Name hat 1 bis 60 Zeichen, darunter mindestens einen Buchstaben oder eine Ziffer, und keine Steuerzeichen.</translation>
    </message>
    <message>
        <source>„%1“ steet schonn op der Klasselëscht.</source>
        <extracomment>A name the teacher typed is on the class list already, perhaps in other capitals (&quot;LENA&quot; beside &quot;Lena&quot;); %1 is the name on the list.</extracomment>
        <translation>„%1“ steht schon auf der Klassenliste.</translation>
    </message>
    <message>
        <source>Linnen ouni Numm, iwwersprongen: %1</source>
        <extracomment>After adding a list: the number of lines that were no name (too long, with control characters, or without a letter or digit); they were left out.</extracomment>
        <translation>Zeilen ohne Namen, übersprungen: %1</translation>
    </message>
    <message>
        <source>D&apos;Klassebuch konnt net geännert ginn.</source>
        <extracomment>The class book refused a change of the class list (a full disk, a folder turned read-only); the database&apos;s reason follows in English. What was typed stays in the dialog.</extracomment>
        <translation>Das Klassenbuch konnte nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>TReading</name>
    <message>
        <source>Virliesen geet net: op dësem Computer ass keng Sproochausgab (speech-dispatcher) installéiert.</source>
        <extracomment>Tooltip of the disabled item &quot;Virliesen&quot; and a line of the help, read by teachers and parents: the speech output is missing from the computer.</extracomment>
        <translation>Vorlesen geht nicht: Auf diesem Computer ist keine Sprachausgabe (speech-dispatcher) installiert.</translation>
    </message>
    <message>
        <source>Virliesen geet net: d&apos;Sproochausgab (speech-dispatcher) äntwert net.</source>
        <extracomment>Tooltip of the disabled item &quot;Virliesen&quot;: the speech output does not answer.</extracomment>
        <translation>Vorlesen geht nicht: Die Sprachausgabe (speech-dispatcher) antwortet nicht.</translation>
    </message>
    <message>
        <source>Virliesen geet net: d&apos;Sproochausgab huet keng Stëmm fir %1.</source>
        <extracomment>Tooltip of the disabled item &quot;Virliesen&quot;: the speech output has no voice for the language chosen; %1 is the language&apos;s own name, e.g. &quot;Lëtzebuergesch&quot;.</extracomment>
        <translation>Vorlesen geht nicht: Die Sprachausgabe hat keine Stimme für %1.</translation>
    </message>
    <message>
        <source>Virliesen</source>
        <extracomment>A setting in the menu &quot;Astellungen&quot;, read by teachers and parents: the game reads each riddle, the verdicts and the solution aloud to children of 6 to 12.</extracomment>
        <translation>Vorlesen</translation>
    </message>
</context>
<context>
    <name>TReportDialog</name>
    <message>
        <source>Klassebuch</source>
        <translation>Klassenbuch</translation>
    </message>
    <message>
        <source>Als CSV späicheren…</source>
        <translation>Als CSV speichern…</translation>
    </message>
    <message>
        <source>Als PDF späicheren…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Klassendatei exportéieren…</source>
        <extracomment>Writes this computer&apos;s class book into one file for the teacher&apos;s computer.</extracomment>
        <translation>Klassendatei exportieren…</translation>
    </message>
    <message>
        <source>Dossier importéieren…</source>
        <extracomment>Merges every class file of a folder (a USB stick, a school share).</extracomment>
        <translation>Ordner importieren…</translation>
    </message>
    <message>
        <source>Zeechen, déi am meeschte falsch sinn:</source>
        <extracomment>Above the list of symbols whose digits pupils get wrong most.</extracomment>
        <translation>Zeichen, die am häufigsten falsch sind:</translation>
    </message>
    <message>
        <source>Als CSV späicheren</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>D&apos;Datei konnt net geschriwwe ginn: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Als PDF späicheren</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Klassendatei exportéieren</source>
        <translation>Klassendatei exportieren</translation>
    </message>
    <message>
        <source>Klassendatei (*%1)</source>
        <translation>Klassendatei (*%1)</translation>
    </message>
    <message>
        <source>Dossier importéieren</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <source>Näischt gouf importéiert: %1</source>
        <extracomment>The import failed as a whole; nothing was taken over.</extracomment>
        <translation>Nichts wurde importiert: %1</translation>
    </message>
    <message>
        <source>Klassendateien importéiert: %1. Nei Rätselen: %2.</source>
        <extracomment>After an import: how many class files and how many new riddles were taken over. Each number after its title, so that the words hold for 1 as for 20.</extracomment>
        <translation>Klassendateien importiert: %1. Neue Rätsel: %2.</translation>
    </message>
    <message>
        <source>Net importéiert: %1 – %2</source>
        <extracomment>A class file that was refused whole, and why.</extracomment>
        <translation>Nicht importiert: %1 – %2</translation>
    </message>
    <message>
        <source>Schrëtt, bei deenen am meeschte Feeler sinn:</source>
        <extracomment>Above the list of the kinds of step in a riddle&apos;s working (one kind in a row, comparing two rows, ...) whose symbols pupils get wrong most. Teachers read it.</extracomment>
        <translation>Schritte mit den meisten Fehlern:</translation>
    </message>
    <message>
        <source>z. B. Cycle 2.1</source>
        <extracomment>Where the teacher may name the class (&quot;3e année&quot;, &quot;Cycle 2.1&quot;), for the report&apos;s header.</extracomment>
        <translation>z. B. Cycle 2.1</translation>
    </message>
    <message>
        <source>Wéi d&apos;Sprooch et wëll (%1)</source>
        <extracomment>How the CSV parts its fields: as a spreadsheet in the report&apos;s language expects (%1 is that separator, ; or ,).</extracomment>
        <translation>Wie in der Sprache üblich (%1)</translation>
    </message>
    <message>
        <source>Komma (,)</source>
        <extracomment>The CSV&apos;s fields parted by commas.</extracomment>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Semikolon (;)</source>
        <extracomment>The CSV&apos;s fields parted by semicolons.</extracomment>
        <translation>Semikolon (;)</translation>
    </message>
    <message>
        <source>Klass:</source>
        <extracomment>Label of the field where the teacher names the class.</extracomment>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Trennzeechen am CSV:</source>
        <extracomment>Label of the choice of how the CSV parts its fields (for a spreadsheet).</extracomment>
        <translation>Trennzeichen im CSV:</translation>
    </message>
    <message>
        <source>D&apos;Klassendateie ginn importéiert…</source>
        <extracomment>While the class files of a folder are merged into the class book.</extracomment>
        <translation>Die Klassendateien werden importiert…</translation>
    </message>
    <message>
        <source>Ofbriechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>D&apos;Astellungsdatei ass keng gewéinlech Datei.</source>
        <extracomment>Why the game cannot remember a choice; read by children of 6 to 12 and their teachers.</extracomment>
        <translation>Die Einstellungsdatei ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Eng Datei steet do, wou den Dossier vun den Astellunge muss sinn.</source>
        <extracomment>A file stands where the settings folder should be.</extracomment>
        <translation>Wo der Ordner der Einstellungen sein muss, steht eine Datei.</translation>
    </message>
    <message>
        <source>D&apos;Spill däerf d&apos;Astellungsdatei net liesen oder schreiwen.</source>
        <translation>Das Spiel darf die Einstellungsdatei nicht lesen oder schreiben.</translation>
    </message>
    <message>
        <source>Den Dossier vun den Astellunge kann net geännert ginn.</source>
        <translation>Der Ordner der Einstellungen kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>D&apos;Disk ass voll.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>D&apos;Astellungsdatei ass ze grouss.</source>
        <translation>Die Einstellungsdatei ist zu groß.</translation>
    </message>
    <message>
        <source>Systemfeeler: %1</source>
        <extracomment>%1 is the system&apos;s own description of the error, often in English.</extracomment>
        <translation>Systemfehler: %1</translation>
    </message>
</context>
<context>
    <name>TShape</name>
    <message>
        <source>Form %1</source>
        <translation>Form %1</translation>
    </message>
</context>
<context>
    <name>TSheetRiddleDialog</name>
    <message>
        <source>Rätsel vum Blat</source>
        <extracomment>The title of the dialog that opens one riddle of a printed worksheet in the game.</extracomment>
        <translation>Rätsel vom Blatt</translation>
    </message>
    <message>
        <source>Code vum Blat:</source>
        <extracomment>Read by children of 6 to 12: the code printed at the foot of their worksheet.</extracomment>
        <translation>Code des Blatts:</translation>
    </message>
    <message>
        <source>Nummer vum Rätsel:</source>
        <extracomment>Read by children of 6 to 12: the number of the riddle on the worksheet (&quot;Rätsel 3&quot;).</extracomment>
        <translation>Nummer des Rätsels:</translation>
    </message>
    <message>
        <source>Dat ass kee Code vun engem Blat. De Code steet ënnen op all Säit vum Blat, z. B. V1-3K7Q-9M2P-X4HA.</source>
        <extracomment>Read by children of 6 to 12 who typed the code of their worksheet: it is not shaped like one. Keep the example as it is.</extracomment>
        <translation>Das ist kein Code eines Blatts. Der Code steht unten auf jeder Seite des Blatts, z. B. V1-3K7Q-9M2P-X4HA.</translation>
    </message>
    <message>
        <source>Dëse Code ass vun enger anerer Versioun vu Vexorad (Versioun %1); dëse Vexorad kennt nëmmen d&apos;Versioun %2.</source>
        <extracomment>The code comes from another version of the game, which makes other riddles.</extracomment>
        <translation>Dieser Code ist von einer anderen Version von Vexorad (Version %1); dieses Vexorad kennt nur die Version %2.</translation>
    </message>
    <message>
        <source>„%1“ gëtt et an kengem Code: do gëtt et keng 0, O, 1, I oder L.</source>
        <extracomment>A character that no code has; the codes leave out 0, O, 1, I and L, which children mix up.</extracomment>
        <translation>„%1“ gibt es in keinem Code: Dort gibt es keine 0, O, 1, I oder L.</translation>
    </message>
    <message>
        <source>An dësem Code ass en Tippfeeler. Vergläich en nach eng Kéier mam Blat.</source>
        <extracomment>The code&apos;s check character does not match: a character was typed wrong.</extracomment>
        <translation>In diesem Code ist ein Tippfehler. Vergleiche ihn noch einmal mit dem Blatt.</translation>
    </message>
    <message>
        <source>Dëse Code gehéiert zu kengem Blat, dat dëse Vexorad maache kann.</source>
        <extracomment>The code checks, but names no sheet this game can make.</extracomment>
        <translation>Dieser Code gehört zu keinem Blatt, das dieses Vexorad machen kann.</translation>
    </message>
    <message>
        <source>Dëst Blat huet d&apos;Rätselen 1 bis %1.</source>
        <extracomment>Read by children of 6 to 12: the riddle number they chose is not on their sheet.</extracomment>
        <translation>Dieses Blatt hat die Rätsel 1 bis %1.</translation>
    </message>
</context>
<context>
    <name>TSpeech</name>
    <message>
        <source>Rechtecker</source>
        <extracomment>Spoken to children of 6 to 12 when a riddle is read aloud: &quot;zwee Rechtecker&quot;. The plural of the shape name &quot;Rechteck&quot;; every shape name below is the plural of the screen&apos;s name.</extracomment>
        <translation>Rechtecke</translation>
    </message>
    <message>
        <source>Quadrater</source>
        <translation>Quadrate</translation>
    </message>
    <message>
        <source>ofgerënnt Rechtecker</source>
        <translation>abgerundete Rechtecke</translation>
    </message>
    <message>
        <source>ofgerënnt Quadrater</source>
        <translation>abgerundete Quadrate</translation>
    </message>
    <message>
        <source>Ellipsen</source>
        <translation>Ellipsen</translation>
    </message>
    <message>
        <source>Kreesser</source>
        <translation>Kreise</translation>
    </message>
    <message>
        <source>quadratesch Rhombussen</source>
        <translation>quadratische Rauten</translation>
    </message>
    <message>
        <source>Rhombussen</source>
        <translation>Rauten</translation>
    </message>
    <message>
        <source>Dräiecker</source>
        <translation>Dreiecke</translation>
    </message>
    <message>
        <source>Dräiecker no lénks</source>
        <translation>Dreiecke nach links</translation>
    </message>
    <message>
        <source>Dräiecker no riets</source>
        <translation>Dreiecke nach rechts</translation>
    </message>
    <message>
        <source>Dräiecker no ënnen</source>
        <translation>Dreiecke nach unten</translation>
    </message>
    <message>
        <source>Stären</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Stären no ënnen</source>
        <translation>Sterne nach unten</translation>
    </message>
    <message>
        <source>%1 Mol %2</source>
        <extracomment>Spoken to children of 6 to 12: a colour counted when only the colours tell the shapes apart, e.g. &quot;zwee Mol blo&quot; (two times blue). %1 is the count in words.</extracomment>
        <translation>%1mal %2</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>Spoken to children of 6 to 12 between the terms of a sum: &quot;Dräieck plus Stär&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>%1 ass %2.</source>
        <extracomment>Spoken to children of 6 to 12 with the solution: &quot;Dräieck ass dräi.&quot; %2 is the digit in words.</extracomment>
        <translation>%1 ist %2.</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>Spoken to children of 6 to 12: the sign &quot;−&quot; of a subtraction, &quot;15 minus 3&quot;.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>mol</source>
        <extracomment>Spoken to children of 6 to 12: the sign &quot;×&quot; of a product, &quot;3 mol 5&quot;.</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <source>gedeelt duerch</source>
        <extracomment>Spoken to children of 6 to 12: the sign &quot;:&quot; of a division, &quot;15 gedeelt duerch 3&quot;.</extracomment>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>ass gläich</source>
        <extracomment>Spoken to children of 6 to 12: the sign &quot;=&quot; between a row and its sum, &quot;Dräieck plus Stär ass gläich 12&quot;.</extracomment>
        <translation>ist gleich</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>Rechtecker</comment>
        <extracomment>Spoken to children of 6 to 12: the word for two said before the plural named in the disambiguation (&quot;zwee Rechtecker&quot;), in its grammatical gender; every &quot;zwee&quot; or &quot;zwou&quot; below is two before its plural. The count itself is spelled in that gender.</extracomment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>Quadrater</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>ofgerënnt Rechtecker</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>ofgerënnt Quadrater</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwou</source>
        <comment>Ellipsen</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>Kreesser</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>quadratesch Rhombussen</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>Rhombussen</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>Dräiecker</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>Dräiecker no lénks</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>Dräiecker no riets</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>Dräiecker no ënnen</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>Stären</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>Stären no ënnen</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>zwee</source>
        <comment>%1 Mol %2</comment>
        <extracomment>Spoken to children of 6 to 12: the word for two before the word &quot;Mol&quot; of &quot;%1 Mol %2&quot; (&quot;zwee Mol blo&quot;), in the grammatical gender of that word.</extracomment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>wéi vill?</source>
        <extracomment>Spoken to children of 6 to 12: the end of the question row, whose sum they are to find, after the words for &quot;=&quot;: &quot;Dräieck plus Stär ass gläich wéi vill?&quot;</extracomment>
        <translation>wie viel?</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Rechteck</comment>
        <extracomment>Not said on its own: the word for one before the shape name in the disambiguation (&quot;een Dräieck&quot;, &quot;une étoile&quot;), in the name&apos;s grammatical gender, which tells the form of the colour said after it. Every &quot;een&quot; or &quot;eng&quot; below is one before its shape name.</extracomment>
        <translation>ein</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Quadrat</comment>
        <translation>ein</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Ofgerënnt Rechteck</comment>
        <translation>ein</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Ofgerënnt Quadrat</comment>
        <translation>ein</translation>
    </message>
    <message>
        <source>eng</source>
        <comment>Ellips</comment>
        <translation>eine</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Krees</comment>
        <translation>ein</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Quadratesch Rhombus</comment>
        <translation>eine</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Rhombus</comment>
        <translation>eine</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Dräieck</comment>
        <translation>ein</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Dräieck no lénks</comment>
        <translation>ein</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Dräieck no riets</comment>
        <translation>ein</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Dräieck no ënnen</comment>
        <translation>ein</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Stär</comment>
        <translation>ein</translation>
    </message>
    <message>
        <source>een</source>
        <comment>Stär no ënnen</comment>
        <translation>ein</translation>
    </message>
    <message>
        <source>rout</source>
        <comment>feminine</comment>
        <extracomment>Spoken to children of 6 to 12 after a shape&apos;s name and &quot;, &quot; (&quot;Stär, rout&quot;): the colour &quot;rout&quot; as said after a feminine noun of your language (&quot;estrela, vermelha&quot;), where a colour agrees with its noun; else the colour&apos;s name itself. Below, every colour also after a feminine noun (&quot;feminine&quot;), a masculine or neuter plural (&quot;plural&quot;) and a feminine plural (&quot;feminine plural&quot;).</extracomment>
        <translation>rot</translation>
    </message>
    <message>
        <source>rout</source>
        <comment>plural</comment>
        <translation>rot</translation>
    </message>
    <message>
        <source>rout</source>
        <comment>feminine plural</comment>
        <translation>rot</translation>
    </message>
    <message>
        <source>blo</source>
        <comment>feminine</comment>
        <translation>blau</translation>
    </message>
    <message>
        <source>blo</source>
        <comment>plural</comment>
        <translation>blau</translation>
    </message>
    <message>
        <source>blo</source>
        <comment>feminine plural</comment>
        <translation>blau</translation>
    </message>
    <message>
        <source>gréng</source>
        <comment>feminine</comment>
        <translation>grün</translation>
    </message>
    <message>
        <source>gréng</source>
        <comment>plural</comment>
        <translation>grün</translation>
    </message>
    <message>
        <source>gréng</source>
        <comment>feminine plural</comment>
        <translation>grün</translation>
    </message>
    <message>
        <source>giel</source>
        <comment>feminine</comment>
        <translation>gelb</translation>
    </message>
    <message>
        <source>giel</source>
        <comment>plural</comment>
        <translation>gelb</translation>
    </message>
    <message>
        <source>giel</source>
        <comment>feminine plural</comment>
        <translation>gelb</translation>
    </message>
    <message>
        <source>rosa</source>
        <comment>feminine</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>rosa</source>
        <comment>plural</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>rosa</source>
        <comment>feminine plural</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>türkis</source>
        <comment>feminine</comment>
        <translation>türkis</translation>
    </message>
    <message>
        <source>türkis</source>
        <comment>plural</comment>
        <translation>türkis</translation>
    </message>
    <message>
        <source>türkis</source>
        <comment>feminine plural</comment>
        <translation>türkis</translation>
    </message>
    <message>
        <source>wäiss</source>
        <comment>feminine</comment>
        <translation>weiß</translation>
    </message>
    <message>
        <source>wäiss</source>
        <comment>plural</comment>
        <translation>weiß</translation>
    </message>
    <message>
        <source>wäiss</source>
        <comment>feminine plural</comment>
        <translation>weiß</translation>
    </message>
    <message>
        <source>schwaarz</source>
        <comment>feminine</comment>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>schwaarz</source>
        <comment>plural</comment>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>schwaarz</source>
        <comment>feminine plural</comment>
        <translation>schwarz</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>Auswertung</source>
        <extracomment>What a screen reader calls the score table (riddles asked, right, wrong, percentage).</extracomment>
        <translation>Auswertung</translation>
    </message>
</context>
<context>
    <name>TTeaching</name>
    <message>
        <source>Du weess schonn: %1.</source>
        <extracomment>Above a hint: the digits found so far (%1, as &quot;Krees = 5, Stär = 3&quot;). Read by children of 6 to 12.</extracomment>
        <translation>Du weißt schon: %1.</translation>
    </message>
    <message>
        <source>Tipp · Tipps fir dëst Rätsel: %1</source>
        <extracomment>The hint panel&apos;s heading: how many hints (%1) this riddle has had. Read by children of 6 to 12.</extracomment>
        <translation>Tipp · Tipps für dieses Rätsel: %1</translation>
    </message>
    <message>
        <source>Firwat? Sou fënnt een d&apos;Léisung · Tipps fir dëst Rätsel: %1</source>
        <extracomment>The heading of &quot;Firwat?&quot;, the whole working of a riddle; %1 counts the hints it had. Read by children of 6 to 12.</extracomment>
        <translation>Warum? So findet man die Lösung · Tipps für dieses Rätsel: %1</translation>
    </message>
    <message>
        <source>Tipp</source>
        <extracomment>The help menu&apos;s item that gives the next hint for the riddle on the board (key F2). Read by children of 6 to 12.</extracomment>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Firwat?</source>
        <extracomment>The help menu&apos;s item that explains the whole riddle once it is marked. Read by children of 6 to 12.</extracomment>
        <translation>Warum?</translation>
    </message>
    <message>
        <source>%1 Dat war deng Ziffer.</source>
        <extracomment>Marks, in &quot;Firwat?&quot;, the tried case of the digit the child wrote (%1 the case). Read by children of 6 to 12.</extracomment>
        <translation>%1 Das war deine Ziffer.</translation>
    </message>
</context>
<context>
    <name>TTouchPad</name>
    <message>
        <source>Zifferen um Ecran</source>
        <extracomment>The settings item that shows large digit keys on the screen, for a whiteboard or a tablet without a keyboard. Read by children of 6 to 12 and their teachers.</extracomment>
        <translation>Ziffern auf dem Bildschirm</translation>
    </message>
</context>
<context>
    <name>TWorking</name>
    <message>
        <source> an </source>
        <extracomment>Joins the last two items of a list, as in &quot;Krees = 5 an Stär = 3&quot;. Read by children of 6 to 12.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>d&apos;Rei mam ?</source>
        <extracomment>The fourth row of the board, whose sum is &quot;?&quot;. Read by children of 6 to 12.</extracomment>
        <translation>die Reihe mit dem ?</translation>
    </message>
    <message>
        <source>Rei %1</source>
        <extracomment>An equation row of the board, counted from 1 at the top. Read by children of 6 to 12.</extracomment>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Kuck d&apos;%1: %2 kenns du schonn. Da bleift just nach %3.</source>
        <extracomment>A hint. %1 is a row, %2 the symbols in it whose digits are known, %3 the one symbol left. Read by children of 6 to 12.</extracomment>
        <translation>Schau dir %1 an: Du kennst schon %2. Dann bleibt nur noch %3.</translation>
    </message>
    <message>
        <source>Elo %1: setz all d&apos;Ziffere an.</source>
        <extracomment>The last hint: the question row. %1 is its name. Read by children of 6 to 12.</extracomment>
        <translation>Jetzt %1: Setze alle Ziffern ein.</translation>
    </message>
    <message>
        <source>%1, also %2.</source>
        <extracomment>What a step finds when several shapes of one symbol are left, worth a number together: %1 that number shared out (&quot;3 + 3 = 6&quot;), %2 the symbol with its digit. Read by children of 6 to 12.</extracomment>
        <translation>%1, also %2.</translation>
    </message>
    <message>
        <source>Also: %1.</source>
        <extracomment>After trying: %1 lists the digits found. Read by children of 6 to 12.</extracomment>
        <translation>Also: %1.</translation>
    </message>
    <message>
        <source>R%1</source>
        <extracomment>A row in a worksheet key&apos;s short working, as in &quot;R2: 3 × Stär = 12&quot;. Read by teachers and children of 6 to 12.</extracomment>
        <translation>R%1</translation>
    </message>
    <message>
        <source>%1 probéiert (%2): %3</source>
        <extracomment>The short form of trying digits: %1 the symbol, %2 the digits tried (&quot;1–4&quot;), %3 what fits. Read by teachers and children of 6 to 12.</extracomment>
        <translation>%1 ausprobiert (%2): %3</translation>
    </message>
    <message>
        <source>Mat %1: %2.</source>
        <extracomment>A row with the known digits put in: %1 the digits (&quot;Krees = 2&quot;), %2 the sums worked out, one at a time, ending with what is left of the row. Read by children of 6 to 12.</extracomment>
        <translation>Mit %1: %2.</translation>
    </message>
    <message>
        <source>%1, well %2</source>
        <extracomment>A division (%1) said in plus the first time a working uses it (%2, as &quot;3 + 3 = 6&quot;). Read by children of 6 to 12.</extracomment>
        <translation>%1, denn %2</translation>
    </message>
    <message>
        <source>Also %1.</source>
        <extracomment>What a step finds: %1 the symbol with its digit. Read by children of 6 to 12.</extracomment>
        <translation>Also %1.</translation>
    </message>
    <message>
        <source>Vergläich d&apos;%1 mat der %2: d&apos;%1 huet dat selwecht wéi d&apos;%2, an dozou nach %3.</source>
        <extracomment>A hint comparing two rows: the larger (%1) has all the unknown shapes of the other (%2) and more (%3). Read by children of 6 to 12.</extracomment>
        <translation>Vergleiche %1 mit %2: %1 hat dasselbe wie %2 und dazu noch %3.</translation>
    </message>
    <message>
        <source>Vergläich d&apos;%1 mat der %2. Wat d&apos;%1 méi huet, dat fënns du an der %3 erëm.</source>
        <extracomment>A hint: the difference of two rows (%1 less %2) is a group found again in row %3. Read by children of 6 to 12.</extracomment>
        <translation>Vergleiche %1 mit %2. Was %1 mehr hat, findest du in %3 wieder.</translation>
    </message>
    <message>
        <source>Réchen all dräi Reien zesummen: do ass all Zeechen %1 Mol.</source>
        <extracomment>A hint: all three rows added up show every unknown symbol the same number of times (%1). Read by children of 6 to 12.</extracomment>
        <translation>Rechne alle drei Reihen zusammen: Dann ist jedes Zeichen %1-mal da.</translation>
    </message>
    <message>
        <source>Huel d&apos;%1 %2 Mol a vergläich se mat der %3.</source>
        <extracomment>A hint: take one row (%1) %2 times, then compare it with another row (%3). Read by children of 6 to 12.</extracomment>
        <translation>Nimm %1 %2-mal und vergleiche sie mit %3.</translation>
    </message>
    <message>
        <source>Setz fir d&apos;éischt an, wat s du scho weess.</source>
        <extracomment>Before comparing rows: the known digits go into them first. Read by children of 6 to 12.</extracomment>
        <translation>Setze zuerst ein, was du schon weißt.</translation>
    </message>
    <message>
        <source>Hei ginn d&apos;Reien d&apos;Ziffere net direkt. Probéier fir %1 eng Ziffer no der anerer.</source>
        <extracomment>A hint where the rows cannot settle the digits by reckoning (two of them tell the same). %1 is the symbol whose digits are tried one by one. Read by children of 6 to 12.</extracomment>
        <translation>Hier geben die Reihen die Ziffern nicht direkt. Probiere für %1 eine Ziffer nach der anderen.</translation>
    </message>
    <message>
        <source>An der %1 ass all anert Zeechen op d&apos;mannst %2, also %3 héchstens %4 an %6 héchstens %5.</source>
        <extracomment>How far to try: in row %1 every other unknown shape is worth %2 at least (1, with their sum for more than one shape, &quot;1 (1 + 1 = 2)&quot;); so the shapes of the tried symbol (%3) are worth at most %4, and the symbol (%6) at most %5. Read by children of 6 to 12.</extracomment>
        <translation>In %1 ist jedes andere Zeichen mindestens %2, also ist %3 höchstens %4 und %6 höchstens %5.</translation>
    </message>
    <message>
        <source>Kuck d&apos;%1: do ass just ee Zeechen, %2.</source>
        <extracomment>A hint: where to start and why. %1 is a row (&quot;Rei 2&quot;), %2 a symbol&apos;s name. Read by children of 6 to 12.</extracomment>
        <translation>Schau dir %1 an: Dort ist nur ein Zeichen, %2.</translation>
    </message>
    <message>
        <source>Dat, wat méi do ass: %1.</source>
        <extracomment>Two rows compared: what the larger has more (%1) is worth the difference of their sums (%2, as &quot;17 − 12 = 5&quot;). Read by children of 6 to 12.</extracomment>
        <translation>Das, was mehr da ist: %1.</translation>
    </message>
    <message>
        <source>An der %1 stécht dat och, an dann nach %2: %3.</source>
        <extracomment>The group just found is inside a row (%1) with more shapes (%2) beside it; %3 takes the group&apos;s value off the row&apos;s sum (&quot;9 − 7 = 2&quot;). Read by children of 6 to 12.</extracomment>
        <translation>In %1 steckt das auch, und dazu noch %2: %3.</translation>
    </message>
    <message>
        <source>All Reien zesummen: %1. Dat ass %2 Mol %3, an %4.</source>
        <extracomment>All rows added up (%1), that is the same number of times (%2) one of each unknown symbol (%3); one of each is then worth %4. Read by children of 6 to 12.</extracomment>
        <translation>Alle Reihen zusammen: %1. Das ist %2-mal %3, und %4.</translation>
    </message>
    <message>
        <source>%1 %2 Mol: %3.</source>
        <extracomment>A row taken several times: %1 the row, %2 its shapes then, %3 its sum added up that often. Read by children of 6 to 12.</extracomment>
        <translation>%1 %2-mal: %3.</translation>
    </message>
    <message>
        <source>Fir %1 gëtt et keng Ziffer vun %2 bis %3.</source>
        <extracomment>A case that fails: the shapes left (%1) are worth no digit from %2 to %3 (1 to 9). Read by children of 6 to 12.</extracomment>
        <translation>Für %1 gibt es keine Ziffer von %2 bis %3.</translation>
    </message>
    <message>
        <source>Dann wier %1 och %3, mee %2 huet schonn %3.</source>
        <extracomment>A case that fails: a symbol (%1) would get a digit (%3) another symbol (%2) already has. Read by children of 6 to 12.</extracomment>
        <translation>Dann wäre %1 auch %3, aber %2 hat schon %3.</translation>
    </message>
    <message>
        <source>%1 gëtt %2, net %3.</source>
        <extracomment>A case that fails: a row (%1) adds up to %2, but its sum is %3. Read by children of 6 to 12.</extracomment>
        <translation>%1 ergibt %2, nicht %3.</translation>
    </message>
    <message>
        <source>%1 gëtt op d&apos;mannst %2, net %3.</source>
        <extracomment>A case that fails: a row (%1) adds up to at least %2 even with each unknown shape worth 1, but its sum is %3. Read by children of 6 to 12.</extracomment>
        <translation>%1 ergibt mindestens %2, nicht %3.</translation>
    </message>
    <message>
        <source>Dat passt!</source>
        <extracomment>The one case of trying that fits every row. Read by children of 6 to 12.</extracomment>
        <translation>Das passt!</translation>
    </message>
    <message>
        <source>Probéier %1: %2</source>
        <extracomment>One case of trying: %1 the digit tried for a symbol (&quot;Stär = 3&quot;), %2 what follows. Read by children of 6 to 12.</extracomment>
        <translation>Probiere %1: %2</translation>
    </message>
    <message>
        <source>Kontroll: %1 huet déi selwecht Zeeche wéi d&apos;%2, also och %3.</source>
        <extracomment>A check at the end of the working: the question row shows the same shapes as a row (%1), so its result is that row&apos;s sum (%2). Read by children of 6 to 12.</extracomment>
        <translation>Zur Kontrolle schau dir %1 an: Sie hat dieselben Zeichen wie %2, also auch %3.</translation>
    </message>
    <message>
        <source>Kontroll: %1 huet all d&apos;Zeeche vun der %2 zweemol, also %3.</source>
        <extracomment>A check at the end of the working: the question row shows twice the shapes of a row (%2), so its result is twice that row&apos;s sum (%3). Read by children of 6 to 12.</extracomment>
        <translation>Zur Kontrolle schau dir %1 an: Sie hat alle Zeichen von %2 zweimal, also %3.</translation>
    </message>
    <message>
        <source>d&apos;Resultat</source>
        <extracomment>Names the answer of the question row, as in &quot;for the result you wrote 9&quot;. Read by children of 6 to 12.</extracomment>
        <translation>das Ergebnis</translation>
    </message>
    <message>
        <source>Fir %1 hues du keng Zuel geschriwwen. Richteg ass %2:</source>
        <extracomment>&quot;Firwat?&quot; for an answer left empty (or not a number): %1 the symbol (or the result), %2 the right answer. Read by children of 6 to 12.</extracomment>
        <translation>Für %1 hast du keine Zahl geschrieben. Richtig ist %2:</translation>
    </message>
    <message>
        <source>Fir %1 hues du %2 geschriwwen. Richteg ass %3, well:</source>
        <extracomment>&quot;Firwat?&quot; for a wrong answer: %1 the symbol (or the result), %2 what the child wrote, %3 the right answer; the step that finds it follows. Read by children of 6 to 12.</extracomment>
        <translation>Für %1 hast du %2 geschrieben. Richtig ist %3, denn:</translation>
    </message>
    <message>
        <source>D&apos;%1 huet méi wéi d&apos;%2: %3.</source>
        <extracomment>Two rows compared: the first (%1) has more than the second (%2), the group %3 (&quot;Krees + Dräieck = 16 − 9 = 7&quot;). Read by children of 6 to 12.</extracomment>
        <translation>%1 hat mehr als %2: %3.</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <comment>noun</comment>
        <extracomment>A shape&apos;s noun inside a sentence, after its article, for children of 6 to 12: &quot;de Krees&quot;, &quot;le cercle&quot;. Written as inside a sentence (lower case where the language writes so). Where the colour does not go where the language puts it by default, write %1 where it goes (&quot;triangle %1 vers le bas&quot;).</extracomment>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>m</source>
        <comment>gender of Quadrat</comment>
        <extracomment>The grammatical gender of a shape&apos;s noun, named in the disambiguation: m, f or n. It chooses the article and the colour&apos;s ending.</extracomment>
        <translation>n</translation>
    </message>
    <message>
        <source>Krees</source>
        <comment>noun</comment>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>m</source>
        <comment>gender of Krees</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>Dräieck</source>
        <comment>noun</comment>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>m</source>
        <comment>gender of Dräieck</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>Stär</source>
        <comment>noun</comment>
        <translation>Stern</translation>
    </message>
    <message>
        <source>m</source>
        <comment>gender of Stär</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <comment>noun</comment>
        <translation>Raute</translation>
    </message>
    <message>
        <source>m</source>
        <comment>gender of Rhombus</comment>
        <translation>f</translation>
    </message>
    <message>
        <source>Dräieck no ënnen</source>
        <comment>noun</comment>
        <translation>Dreieck nach unten</translation>
    </message>
    <message>
        <source>m</source>
        <comment>gender of Dräieck no ënnen</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>den %1</source>
        <comment>masculine subject</comment>
        <extracomment>The definite article before a symbol&apos;s name (%1, a noun with its colour, or a colour alone), for the gender and the role named in the disambiguation; &quot;subject&quot; is the nominative, &quot;object&quot; the accusative. Luxembourgish writes &quot;den&quot; and lets the n-rule drop the n.</extracomment>
        <translation>der %1</translation>
    </message>
    <message>
        <source>den %1</source>
        <comment>masculine object</comment>
        <translation>den %1</translation>
    </message>
    <message>
        <source>déi %1</source>
        <comment>feminine subject</comment>
        <translation>die %1</translation>
    </message>
    <message>
        <source>déi %1</source>
        <comment>feminine object</comment>
        <translation>die %1</translation>
    </message>
    <message>
        <source>dat %1</source>
        <comment>neuter subject</comment>
        <translation>das %1</translation>
    </message>
    <message>
        <source>dat %1</source>
        <comment>neuter object</comment>
        <translation>das %1</translation>
    </message>
    <message>
        <source>rouden</source>
        <comment>red, masculine subject</comment>
        <extracomment>A colour as an adjective after the definite article, for the gender and role in the disambiguation (&quot;de bloen Dräieck&quot;, &quot;der blaue Kreis&quot;, &quot;den blauen Kreis&quot;, &quot;la bleue&quot;). Luxembourgish writes the movable n; the game drops it where the next word wants.</extracomment>
        <translation>rote</translation>
    </message>
    <message>
        <source>rouden</source>
        <comment>red, masculine object</comment>
        <translation>roten</translation>
    </message>
    <message>
        <source>rout</source>
        <comment>red, feminine subject</comment>
        <translation>rote</translation>
    </message>
    <message>
        <source>rout</source>
        <comment>red, feminine object</comment>
        <translation>rote</translation>
    </message>
    <message>
        <source>rout</source>
        <comment>red, neuter subject</comment>
        <translation>rote</translation>
    </message>
    <message>
        <source>rout</source>
        <comment>red, neuter object</comment>
        <translation>rote</translation>
    </message>
    <message>
        <source>bloen</source>
        <comment>blue, masculine subject</comment>
        <translation>blaue</translation>
    </message>
    <message>
        <source>bloen</source>
        <comment>blue, masculine object</comment>
        <translation>blauen</translation>
    </message>
    <message>
        <source>blo</source>
        <comment>blue, feminine subject</comment>
        <translation>blaue</translation>
    </message>
    <message>
        <source>blo</source>
        <comment>blue, feminine object</comment>
        <translation>blaue</translation>
    </message>
    <message>
        <source>blot</source>
        <comment>blue, neuter subject</comment>
        <translation>blaue</translation>
    </message>
    <message>
        <source>blot</source>
        <comment>blue, neuter object</comment>
        <translation>blaue</translation>
    </message>
    <message>
        <source>gréngen</source>
        <comment>green, masculine subject</comment>
        <translation>grüne</translation>
    </message>
    <message>
        <source>gréngen</source>
        <comment>green, masculine object</comment>
        <translation>grünen</translation>
    </message>
    <message>
        <source>gréng</source>
        <comment>green, feminine subject</comment>
        <translation>grüne</translation>
    </message>
    <message>
        <source>gréng</source>
        <comment>green, feminine object</comment>
        <translation>grüne</translation>
    </message>
    <message>
        <source>gréngt</source>
        <comment>green, neuter subject</comment>
        <translation>grüne</translation>
    </message>
    <message>
        <source>gréngt</source>
        <comment>green, neuter object</comment>
        <translation>grüne</translation>
    </message>
    <message>
        <source>gielen</source>
        <comment>yellow, masculine subject</comment>
        <translation>gelbe</translation>
    </message>
    <message>
        <source>gielen</source>
        <comment>yellow, masculine object</comment>
        <translation>gelben</translation>
    </message>
    <message>
        <source>giel</source>
        <comment>yellow, feminine subject</comment>
        <translation>gelbe</translation>
    </message>
    <message>
        <source>giel</source>
        <comment>yellow, feminine object</comment>
        <translation>gelbe</translation>
    </message>
    <message>
        <source>gielt</source>
        <comment>yellow, neuter subject</comment>
        <translation>gelbe</translation>
    </message>
    <message>
        <source>gielt</source>
        <comment>yellow, neuter object</comment>
        <translation>gelbe</translation>
    </message>
    <message>
        <source>rosa</source>
        <comment>pink, masculine subject</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>rosa</source>
        <comment>pink, masculine object</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>rosa</source>
        <comment>pink, feminine subject</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>rosa</source>
        <comment>pink, feminine object</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>rosa</source>
        <comment>pink, neuter subject</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>rosa</source>
        <comment>pink, neuter object</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>türkisen</source>
        <comment>turquoise, masculine subject</comment>
        <translation>türkise</translation>
    </message>
    <message>
        <source>türkisen</source>
        <comment>turquoise, masculine object</comment>
        <translation>türkisen</translation>
    </message>
    <message>
        <source>türkis</source>
        <comment>turquoise, feminine subject</comment>
        <translation>türkise</translation>
    </message>
    <message>
        <source>türkis</source>
        <comment>turquoise, feminine object</comment>
        <translation>türkise</translation>
    </message>
    <message>
        <source>türkist</source>
        <comment>turquoise, neuter subject</comment>
        <translation>türkise</translation>
    </message>
    <message>
        <source>türkist</source>
        <comment>turquoise, neuter object</comment>
        <translation>türkise</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>colour and noun</comment>
        <extracomment>Where a symbol is named by colour and shape, the order of the two: %1 the colour, %2 the noun (&quot;bloen Krees&quot;, &quot;cercle bleu&quot;). Read by children of 6 to 12.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>colour alone</comment>
        <extracomment>A symbol named by its colour alone (%1), the shape being the same for all three: &quot;de bloen&quot;, &quot;the blue one&quot;. Read by children of 6 to 12.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>about</comment>
        <extracomment>What a part of the working is about (%1, a row&apos;s name) and what it says of it (%2, its sum written out), with the colon as the language sets it. Read by children of 6 to 12.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>TWorksheet</name>
    <message>
        <source>Stuf %1: %2</source>
        <translation>Stufe %1: %2</translation>
    </message>
    <message>
        <source>Numm:</source>
        <extracomment>On a worksheet, before the line where a child of 6 to 12 writes their name.</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <extracomment>On a worksheet, before the line for the date.</extracomment>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Rätsel %1</source>
        <translation>Rätsel %1</translation>
    </message>
    <message>
        <source>Resultat = %1</source>
        <translation>Ergebnis = %1</translation>
    </message>
    <message>
        <source>Säit %1 / %2</source>
        <translation>Seite %1 / %2</translation>
    </message>
    <message>
        <source>Léisungen</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Aarbechtsblat</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Klass:</source>
        <extracomment>On a worksheet, before the line for the child&apos;s school class.</extracomment>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>1. Schreif an all Këscht d&apos;Ziffer, déi sech hannert der Form verstoppt, an an d&apos;Këscht beim ? d&apos;Resultat vun der leschter Rei.</source>
        <extracomment>The one instruction on every page of a worksheet, read by children of 6 to 12: each box beside a shape takes the digit hidden behind it, the box beside &quot;?&quot; the sum of the last row. Keep the number &quot;1.&quot; in front.</extracomment>
        <translation>1. Schreibe in jedes Kästchen die Ziffer, die sich hinter der Form versteckt, und in das Kästchen beim ? das Ergebnis der letzten Reihe.</translation>
    </message>
    <message>
        <source>Code %1</source>
        <extracomment>The footer of every page of a worksheet: the sheet&apos;s code, which makes it again and opens its riddles in the game, e.g. &quot;Code V1-3K7Q-9M2P-X4HA&quot;.</extracomment>
        <translation>Code %1</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Aarbechtsblat</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>verschidde Formen</source>
        <translation>verschiedene Formen</translation>
    </message>
    <message>
        <source>verschidde Faarwen</source>
        <translation>verschiedene Farben</translation>
    </message>
    <message>
        <source>mat de Léisungen</source>
        <translation>mit den Lösungen</translation>
    </message>
    <message>
        <source>Schwieregkeet:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>Zuel vun de Rätselen:</source>
        <translation>Anzahl der Rätsel:</translation>
    </message>
    <message>
        <source>Zueleformen:</source>
        <translation>Zeichen:</translation>
    </message>
    <message>
        <source>Drécken…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Als PDF späicheren…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Zoumaachen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Aarbechtsblat späicheren</source>
        <translation>Arbeitsblatt speichern</translation>
    </message>
    <message>
        <source>Aarbechtsblat-Stuf-%1-%2.pdf</source>
        <translation>Arbeitsblatt-Stufe-%1-%2.pdf</translation>
    </message>
    <message>
        <source>D&apos;Blat konnt net gespäichert ginn:</source>
        <translation>Das Blatt konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>D&apos;Blat konnt net gedréckt ginn.</source>
        <translation>Das Blatt konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>schwaarz-wäiss (Faarwen och als Muster)</source>
        <extracomment>A worksheet option, read by teachers: each colour also gets a fill pattern (hatching, dots, cross-hatching), so that the sheet can be solved from a grey print.</extracomment>
        <translation>schwarz-weiß (Farben auch als Muster)</translation>
    </message>
    <message>
        <source>Ouni verschidde Formen ënnerscheede sech d&apos;Zeechen nëmmen duerch d&apos;Faarf: dréckt d&apos;Blat mat engem Faarwendrécker oder wielt „schwaarz-wäiss“.</source>
        <translation>Ohne verschiedene Formen unterscheiden sich die Zeichen nur durch die Farbe: Drucken Sie das Blatt mit einem Farbdrucker, oder wählen Sie „schwarz-weiß“.</translation>
    </message>
    <message>
        <source>Rätselen op enger Säit:</source>
        <extracomment>A worksheet option, read by teachers: how many riddles one printed page holds.</extracomment>
        <translation>Rätsel pro Seite:</translation>
    </message>
    <message>
        <source>mam Rechewee</source>
        <extracomment>Beside the answer key&apos;s check box: under each riddle&apos;s answers, the steps that find them. Read by teachers.</extracomment>
        <translation>mit Rechenweg</translation>
    </message>
    <message>
        <source>fräiwëlleg</source>
        <extracomment>The placeholder of the worksheet&apos;s own title and instruction: they may stay empty.</extracomment>
        <translation>freiwillig</translation>
    </message>
    <message>
        <source>grouss Këschte fir déi Jéngst (20 × 16 mm)</source>
        <extracomment>A worksheet option, read by teachers: larger writing boxes for the youngest pupils.</extracomment>
        <translation>große Kästchen für die Jüngsten (20 × 16 mm)</translation>
    </message>
    <message>
        <source>Eegen Titel:</source>
        <extracomment>A worksheet option, read by teachers: a title of their own in place of the game&apos;s headline.</extracomment>
        <translation>Eigener Titel:</translation>
    </message>
    <message>
        <source>Eegen Aufgab:</source>
        <extracomment>A worksheet option, read by teachers: an instruction of their own, printed on every page after the game&apos;s own as &quot;2. …&quot;.</extracomment>
        <translation>Eigene Aufgabe:</translation>
    </message>
</context>
<context>
    <name>TfRaetsel</name>
    <message>
        <source>Vexorad Léisung:</source>
        <extracomment>Label above the answer fields, where the player types a digit for each shape: your answer. Read by children of 6 to 12; fits its place in the window.</extracomment>
        <translation>Deine Antwort:</translation>
    </message>
    <message>
        <source>Resultat</source>
        <extracomment>Beside the answer field for the value of the question row (the row with &quot;?&quot;). Read by children of 6 to 12; fits its place in the window.
----------
The accessible name of the answer field for the sum of the last row, read by a screen reader to children of 6 to 12; the same word as the label beside the field.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Auswertung:</source>
        <extracomment>Heading above the score table of this game. Read by children of 6 to 12; fits its place in the window.</extracomment>
        <translation>Auswertung:</translation>
    </message>
    <message>
        <source>Rätselfroen</source>
        <extracomment>The score table&apos;s labels, top to bottom: riddles asked in this game; riddles answered all right; riddles with a wrong answer; the share of riddles answered all right, in per cent. Not the spoken names of the verdict pictures. Read by children of 6 to 12; each fits a narrow column.</extracomment>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Richteg</source>
        <extracomment>The score table&apos;s labels, top to bottom: riddles asked in this game; riddles answered all right; riddles with a wrong answer; the share of riddles answered all right, in per cent. Not the spoken names of the verdict pictures. Read by children of 6 to 12; each fits a narrow column.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Falsch</source>
        <extracomment>The score table&apos;s labels, top to bottom: riddles asked in this game; riddles answered all right; riddles with a wrong answer; the share of riddles answered all right, in per cent. Not the spoken names of the verdict pictures. Read by children of 6 to 12; each fits a narrow column.</extracomment>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <extracomment>The score table&apos;s labels, top to bottom: riddles asked in this game; riddles answered all right; riddles with a wrong answer; the share of riddles answered all right, in per cent. Not the spoken names of the verdict pictures. Read by children of 6 to 12; each fits a narrow column.</extracomment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Léisung</source>
        <extracomment>Button that shows the right answers after a wrong one. Read by children of 6 to 12; fits the button.</extracomment>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Rätsel</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Astellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Schwieregkeet</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Zueleformen</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Sprooch</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Hëllef</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Nei</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Aarbechtsblat…</source>
        <translation>Arbeitsblatt…</translation>
    </message>
    <message>
        <source>Verloossen</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>verschidde Formen</source>
        <translation>verschiedene Formen</translation>
    </message>
    <message>
        <source>verschidde Faarwen</source>
        <translation>verschiedene Farben</translation>
    </message>
    <message>
        <source>Iwwer</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?</source>
        <extracomment>The game&apos;s question, in the window&apos;s headline, the About box and on worksheets: which digit (1 to 9) hides behind each of the shapes? Read by children of 6 to 12.</extracomment>
        <translation>Welche Ziffern verstecken sich hinter den verschiedenen Formen?</translation>
    </message>
    <message>
        <source>Iwwer &quot;Vexorad&quot;</source>
        <extracomment>Title of the About box; Vexorad is the game&apos;s name and stays as it is.</extracomment>
        <translation>Über „Vexorad“</translation>
    </message>
    <message>
        <source>Versioun 1.0, vum Vexorad-Team, Dezember 2026</source>
        <translation>Version 1.0, vom Vexorad-Team, Dezember 2026</translation>
    </message>
    <message>
        <source>Wéi spillt een?</source>
        <extracomment>The help menu&apos;s item that opens the how-to-play page, for children of 6 to 12.</extracomment>
        <translation>Wie spielt man?</translation>
    </message>
    <message>
        <source>D&apos;Spill kann sech dës Wiel net fir déi nächste Kéier mierken. %1</source>
        <extracomment>Said once when the language chosen cannot be kept for the next start; read by children of 6 to 12. %1 says why.</extracomment>
        <translation>Das Spiel kann sich diese Wahl nicht für das nächste Mal merken. %1</translation>
    </message>
    <message>
        <source>Ganzen Ecran</source>
        <extracomment>The settings menu&apos;s item that shows the game on the whole screen, for a projector in a classroom.</extracomment>
        <translation>Ganzer Bildschirm</translation>
    </message>
    <message>
        <source>Rätsel vum Blat…</source>
        <translation>Rätsel vom Blatt…</translation>
    </message>
</context>
<context>
    <name>riddle</name>
    <message>
        <source>Rechteck</source>
        <extracomment>A shape&apos;s name as a screen reader says it, followed by &quot;, &quot; and its colour. Heard by children of 6 to 12.</extracomment>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Ofgerënnt Rechteck</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Ofgerënnt Quadrat</source>
        <translation>Abgerundetes Quadrat</translation>
    </message>
    <message>
        <source>Ellips</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Krees</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Quadratesch Rhombus</source>
        <translation>Quadratische Raute</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Dräieck</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Dräieck no lénks</source>
        <translation>Dreieck nach links</translation>
    </message>
    <message>
        <source>Dräieck no riets</source>
        <translation>Dreieck nach rechts</translation>
    </message>
    <message>
        <source>Dräieck no ënnen</source>
        <translation>Dreieck nach unten</translation>
    </message>
    <message>
        <source>Stär</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Stär no ënnen</source>
        <translation>Stern nach unten</translation>
    </message>
    <message>
        <source>rout</source>
        <extracomment>A shape&apos;s colour as a screen reader says it, after the shape&apos;s name and &quot;, &quot;.</extracomment>
        <translation>rot</translation>
    </message>
    <message>
        <source>blo</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>gréng</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>giel</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>wäiss</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>schwaarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>ganz einfach</source>
        <translation>ganz einfach</translation>
    </message>
    <message>
        <source>zimlech einfach</source>
        <translation>ziemlich einfach</translation>
    </message>
    <message>
        <source>net ëmmer einfach</source>
        <translation>nicht immer einfach</translation>
    </message>
    <message>
        <source>zimlech schwiereg</source>
        <translation>ziemlich schwierig</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The main button before the first riddle of a game: press to get a riddle. Read by children of 6 to 12; one or two short words that fit the button.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Änwert</source>
        <extracomment>The main button while a riddle waits for its answers: press to have them checked. Read by children of 6 to 12.</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Weider</source>
        <extracomment>The main button after the answers were checked: press for the next riddle. Read by children of 6 to 12.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Auswielfehler</source>
        <extracomment>Title of the warning shown when both look options (&quot;different shapes&quot;, &quot;different colours&quot;) were switched off. Read by children of 6 to 12.</extracomment>
        <translation>Auswahlfehler</translation>
    </message>
    <message>
        <source>Et si keng Zueleformen Astellunge gemeet!<byte value="xd"/>
 Op &quot;verschidde Formen&quot; gesat.</source>
        <extracomment>The warning&apos;s text: no look option was chosen, so the game has switched &quot;different shapes&quot; on again. Keep the line break and the quoted menu item as that item reads in the menu.</extracomment>
        <translation>Für die Zeichen wurde nichts eingestellt!<byte value="xd"/>
Auf „verschiedene Formen“ gestellt.</translation>
    </message>
</context>
</TS>
