<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="lb">
<context>
    <name>TClassFile</name>
    <message>
        <source>D&apos;Datei ka net gelies ginn.</source>
        <extracomment>Teachers read this: a class file from another computer could not be read.</extracomment>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>D&apos;Datei ass ze grouss.</source>
        <translation>Le fichier est trop grand.</translation>
    </message>
    <message>
        <source>Dat ass keng Klassendatei.</source>
        <translation>Ce n&apos;est pas un fichier de classe.</translation>
    </message>
    <message>
        <source>D&apos;Datei ass vun enger neierer Versioun.</source>
        <extracomment>The class file was written by a newer version of the game.</extracomment>
        <translation>Le fichier vient d&apos;une version plus récente.</translation>
    </message>
    <message>
        <source>D&apos;Datei ass onvollstänneg oder verännert.</source>
        <extracomment>The class file is cut short or was changed after it was written.</extracomment>
        <translation>Le fichier est incomplet ou modifié.</translation>
    </message>
    <message>
        <source>D&apos;Datei huet ongülteg Donnéeën.</source>
        <translation>Le fichier contient des données invalides.</translation>
    </message>
</context>
<context>
    <name>TClassReport</name>
    <message>
        <source>Klassebuch</source>
        <extracomment>The teacher&apos;s report of the whole class (&quot;class register&quot;).</extracomment>
        <translation>Cahier de classe</translation>
    </message>
    <message>
        <source>Numm</source>
        <extracomment>Column titles of the class table: name, riddles, share right, per level, the last 7 and 30 days, hints per riddle. Teachers read them.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rätselen</source>
        <translation>Énigmes</translation>
    </message>
    <message>
        <source>Richteg</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Stuf 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Stuf 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Stuf 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Stuf 4</source>
        <translation>Niveau 4</translation>
    </message>
    <message>
        <source>7 Deeg</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 Deeg</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>Hëllef/Rätsel</source>
        <translation>Aides/énigme</translation>
    </message>
    <message>
        <source>Zeechen</source>
        <extracomment>Column titles of the table of symbols: the symbol, how often it was asked, how often its digit was right.</extracomment>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Gefrot</source>
        <translation>Demandé</translation>
    </message>
</context>
<context>
    <name>TPictureElement</name>
    <message>
        <source>Richteg</source>
        <extracomment>What a screen reader says of the check-mark picture beside one answer: this answer is right. Not the score table&apos;s label of the same word. Heard by children of 6 to 12.</extracomment>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Falsch</source>
        <extracomment>What a screen reader says of the cross picture beside one answer: this answer is wrong. Not the score table&apos;s label of the same word. Heard by children of 6 to 12.</extracomment>
        <translation>Faux</translation>
    </message>
</context>
<context>
    <name>TProgressChart</name>
    <message>
        <source>Stuf %1</source>
        <extracomment>In the teacher&apos;s chart legend: the line for one level, e.g. &quot;Stuf 2&quot;.</extracomment>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>TPupilsDesk</name>
    <message>
        <source>Gaascht</source>
        <extracomment>The pupil &quot;guest&quot;: whoever plays without choosing a name. Read by children 6 to 12.</extracomment>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Enseignant</source>
        <translation>Enseignant</translation>
    </message>
    <message>
        <source>Numm</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Spiller…</source>
        <extracomment>Menu item under &quot;Astellungen&quot;: choose who plays. Read by children 6 to 12.</extracomment>
        <translation>Joueur…</translation>
    </message>
    <message>
        <source>Klassebuch…</source>
        <extracomment>Menu item under &quot;Rätsel&quot;: the teacher&apos;s report of the class (&quot;class register&quot;).</extracomment>
        <translation>Cahier de classe…</translation>
    </message>
    <message>
        <source>Klassebuch</source>
        <extracomment>Teachers and pupils read this once when the class book&apos;s file cannot be read.</extracomment>
        <translation>Cahier de classe</translation>
    </message>
    <message>
        <source>D&apos;Klassebuch ass beschiedegt a gëtt net benotzt. D&apos;Spill geet ouni Opzeechnunge weider.

D&apos;Enseignant kann en neit Klassebuch ufänken; dat aalt bleift dann ënner engem Numm mat Datum do stoen.</source>
        <translation>Le cahier de classe est endommagé et n&apos;est pas utilisé. Le jeu continue sans enregistrement.

L&apos;enseignant peut commencer un nouveau cahier ; l&apos;ancien est alors gardé sous un nom daté.</translation>
    </message>
    <message>
        <source>Neit Klassebuch…</source>
        <extracomment>Button: the teacher starts a new class book (after the PIN).</extracomment>
        <translation>Nouveau cahier…</translation>
    </message>
    <message>
        <source>Weiderspillen</source>
        <extracomment>Button: go on playing without records.</extracomment>
        <translation>Continuer à jouer</translation>
    </message>
    <message>
        <source>D&apos;Rätselen kënnen elo net opgeschriwwe ginn. D&apos;Spill geet weider.</source>
        <extracomment>Said once when the records cannot be written (a full disk, a read-only folder).</extracomment>
        <translation>Les énigmes ne peuvent pas être enregistrées pour l&apos;instant. Le jeu continue.</translation>
    </message>
    <message>
        <source>Nei PIN fir d&apos;Enseignant (4 bis 12 Zifferen):</source>
        <extracomment>The teacher sets a PIN the first time the teacher&apos;s part is opened.</extracomment>
        <translation>Nouveau code PIN de l&apos;enseignant (4 à 12 chiffres) :</translation>
    </message>
    <message>
        <source>Eng PIN huet 4 bis 12 Zifferen.</source>
        <translation>Un code PIN a 4 à 12 chiffres.</translation>
    </message>
    <message>
        <source>Déi nei PIN nach eng Kéier:</source>
        <translation>Le nouveau code PIN encore une fois :</translation>
    </message>
    <message>
        <source>Déi zwou PINe sinn net d&apos;selwecht.</source>
        <translation>Les deux codes PIN ne sont pas identiques.</translation>
    </message>
    <message>
        <source>PIN vum Enseignant:</source>
        <translation>Code PIN de l&apos;enseignant :</translation>
    </message>
    <message>
        <source>Dës PIN ass net richteg.</source>
        <translation>Ce code PIN n&apos;est pas correct.</translation>
    </message>
    <message>
        <source>Méi einfach Stuf: %1 – %2 vun de leschte %3 falsch</source>
        <translation>Niveau plus facile : %1 – %2 des %3 dernières fausses</translation>
    </message>
    <message>
        <source>Nächst Stuf: %1 – %2 vun de leschte %3 richteg</source>
        <translation>Niveau suivant : %1 – %2 des %3 dernières justes</translation>
    </message>
    <message>
        <source>Spiller</source>
        <extracomment>Title of the dialog where a child picks its name.</extracomment>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Klass…</source>
        <extracomment>Button for the teacher: edit the class list (asks for the PIN).</extracomment>
        <translation>Classe…</translation>
    </message>
    <message>
        <source>Wien spillt?</source>
        <extracomment>In the dialog &quot;Spiller&quot;: children 6 to 12 pick their name.</extracomment>
        <translation>Qui joue ?</translation>
    </message>
    <message>
        <source>Klass</source>
        <extracomment>Title of the teacher&apos;s dialog that edits the class list.</extracomment>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Derbäisetzen…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Ëmbenennen…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Ewechhuelen</source>
        <extracomment>Takes a name off the class list; the records stay in the class book.</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Erop</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Erof</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Mat allen Opzeechnunge läschen…</source>
        <extracomment>Deletes the pupil and every record of theirs, for good.</extracomment>
        <translation>Supprimer avec tous les enregistrements…</translation>
    </message>
    <message>
        <source>Stuf passt sech un</source>
        <extracomment>Checkbox: the game proposes an easier or harder level to this pupil.</extracomment>
        <translation>Le niveau s&apos;adapte</translation>
    </message>
    <message>
        <source>fräi</source>
        <extracomment>In the level lock list: the pupil may choose any level.</extracomment>
        <translation>libre</translation>
    </message>
    <message>
        <source>Numm vum Kand:</source>
        <extracomment>The teacher types a pupil&apos;s name.</extracomment>
        <translation>Nom de l&apos;enfant :</translation>
    </message>
    <message>
        <source>En Numm huet 1 bis 60 Zeechen, ouni Steierzeechen.</source>
        <translation>Un nom a 1 à 60 caractères, sans caractère de contrôle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; an all seng Opzeechnunge fir ëmmer läschen?</source>
        <extracomment>The teacher confirms deleting a pupil and all their records.</extracomment>
        <translation>Supprimer définitivement « %1 » et tous ses enregistrements ?</translation>
    </message>
    <message>
        <source>Stuf fest:</source>
        <extracomment>Label before the level lock list.</extracomment>
        <translation>Niveau fixé :</translation>
    </message>
    <message>
        <source>D&apos;Klassebuch ass net do.</source>
        <translation>Le cahier de classe n&apos;est pas disponible.</translation>
    </message>
</context>
<context>
    <name>TReportDialog</name>
    <message>
        <source>Klassebuch</source>
        <translation>Cahier de classe</translation>
    </message>
    <message>
        <source>Als CSV späicheren…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Als PDF späicheren…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Klassendatei exportéieren…</source>
        <extracomment>Writes this computer&apos;s class book into one file for the teacher&apos;s computer.</extracomment>
        <translation>Exporter le fichier de classe…</translation>
    </message>
    <message>
        <source>Dossier importéieren…</source>
        <extracomment>Merges every class file of a folder (a USB stick, a school share).</extracomment>
        <translation>Importer un dossier…</translation>
    </message>
    <message>
        <source>Zeechen, déi am meeschte falsch sinn:</source>
        <extracomment>Above the list of symbols whose digits pupils get wrong most.</extracomment>
        <translation>Symboles le plus souvent faux :</translation>
    </message>
    <message>
        <source>Als CSV späicheren</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>D&apos;Datei konnt net geschriwwe ginn: %1</source>
        <translation>Le fichier n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Als PDF späicheren</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Klassendatei exportéieren</source>
        <translation>Exporter le fichier de classe</translation>
    </message>
    <message>
        <source>Klassendatei (*%1)</source>
        <translation>Fichier de classe (*%1)</translation>
    </message>
    <message>
        <source>Dossier importéieren</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <source>Näischt gouf importéiert: %1</source>
        <extracomment>The import failed as a whole; nothing was taken over.</extracomment>
        <translation>Rien n&apos;a été importé : %1</translation>
    </message>
    <message>
        <source>%1 Klassendateien importéiert, %2 nei Rätselen.</source>
        <extracomment>After an import: how many class files and how many new riddles were taken over.</extracomment>
        <translation>%1 fichiers de classe importés, %2 nouvelles énigmes.</translation>
    </message>
    <message>
        <source>Net importéiert: %1 – %2</source>
        <extracomment>A class file that was refused whole, and why.</extracomment>
        <translation>Non importé : %1 – %2</translation>
    </message>
</context>
<context>
    <name>TShape</name>
    <message>
        <source>Form %1</source>
        <translation>Forme %1</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>Auswertung</source>
        <extracomment>What a screen reader calls the score table (riddles asked, right, wrong, percentage).</extracomment>
        <translation>Bilan</translation>
    </message>
</context>
<context>
    <name>TWorksheet</name>
    <message>
        <source>Stuf %1: %2</source>
        <translation>Niveau %1 : %2</translation>
    </message>
    <message>
        <source>Numm:</source>
        <extracomment>On a worksheet, before the line where a child of 6 to 12 writes their name.</extracomment>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Datum:</source>
        <extracomment>On a worksheet, before the line for the date.</extracomment>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Rätsel %1</source>
        <translation>Énigme %1</translation>
    </message>
    <message>
        <source>Resultat = %1</source>
        <translation>Résultat = %1</translation>
    </message>
    <message>
        <source>Säit %1 / %2</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message>
        <source>jo</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>neen</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Vexorad · Stuf %1 · %2 Rätselen · Formen: %3 · Faarwen: %4 · Code %5</source>
        <translation>Vexorad · Niveau %1 · %2 énigmes · Formes : %3 · Couleurs : %4 · Code %5</translation>
    </message>
    <message>
        <source>Léisungen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Aarbechtsblat</source>
        <translation>Fiche d’exercices</translation>
    </message>
    <message>
        <source>Klass:</source>
        <extracomment>On a worksheet, before the line for the child&apos;s school class.</extracomment>
        <translation>Classe :</translation>
    </message>
    <message>
        <source>1. Schreif an all Këscht d&apos;Ziffer, déi sech hannert der Form verstoppt, an an d&apos;Këscht beim ? d&apos;Resultat vun der leschter Rei.</source>
        <extracomment>The one instruction on every page of a worksheet, read by children of 6 to 12: each box beside a shape takes the digit hidden behind it, the box beside &quot;?&quot; the sum of the last row. Keep the number &quot;1.&quot; in front.</extracomment>
        <translation>1. Écris dans chaque case le chiffre caché derrière la forme, et dans la case du ? le résultat de la dernière ligne.</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Aarbechtsblat</source>
        <translation>Fiche d’exercices</translation>
    </message>
    <message>
        <source>verschidde Formen</source>
        <translation>formes différentes</translation>
    </message>
    <message>
        <source>verschidde Faarwen</source>
        <translation>couleurs différentes</translation>
    </message>
    <message>
        <source>mat de Léisungen</source>
        <translation>avec les solutions</translation>
    </message>
    <message>
        <source>Schwieregkeet:</source>
        <translation>Difficulté :</translation>
    </message>
    <message>
        <source>Zuel vun de Rätselen:</source>
        <translation>Nombre d’énigmes :</translation>
    </message>
    <message>
        <source>Zueleformen:</source>
        <translation>Symboles :</translation>
    </message>
    <message>
        <source>Drécken…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Als PDF späicheren…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Zoumaachen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Aarbechtsblat späicheren</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Aarbechtsblat-Stuf-%1-%2.pdf</source>
        <translation>Fiche-niveau-%1-%2.pdf</translation>
    </message>
    <message>
        <source>D&apos;Blat konnt net gespäichert ginn:</source>
        <translation>La fiche n’a pas pu être enregistrée :</translation>
    </message>
    <message>
        <source>D&apos;Blat konnt net gedréckt ginn.</source>
        <translation>La fiche n’a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>schwaarz-wäiss (Faarwen och als Muster)</source>
        <extracomment>A worksheet option, read by teachers: each colour also gets a fill pattern (hatching, dots, cross-hatching), so that the sheet can be solved from a grey print.</extracomment>
        <translation>noir et blanc (couleurs aussi en motifs)</translation>
    </message>
    <message>
        <source>Ouni verschidde Formen ënnerscheede sech d&apos;Zeechen nëmmen duerch d&apos;Faarf: dréckt d&apos;Blat mat engem Faarwendrécker oder wielt „schwaarz-wäiss“.</source>
        <translation>Sans formes différentes, les signes ne se distinguent que par leur couleur : imprime la fiche avec une imprimante couleur ou choisis « noir et blanc ».</translation>
    </message>
    <message>
        <source>Rätselen op enger Säit:</source>
        <extracomment>A worksheet option, read by teachers: how many riddles one printed page holds.</extracomment>
        <translation>Énigmes par page :</translation>
    </message>
</context>
<context>
    <name>TfRaetsel</name>
    <message>
        <source>Vexorad Léisung:</source>
        <extracomment>Label above the answer fields, where the player types a digit for each shape: your answer. Read by children of 6 to 12; fits its place in the window.</extracomment>
        <translation>Ta réponse :</translation>
    </message>
    <message>
        <source>Resultat</source>
        <extracomment>Beside the answer field for the value of the question row (the row with &quot;?&quot;). Read by children of 6 to 12; fits its place in the window.</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Auswertung:</source>
        <extracomment>Heading above the score table of this game. Read by children of 6 to 12; fits its place in the window.</extracomment>
        <translation>Bilan :</translation>
    </message>
    <message>
        <source>Rätselfroen</source>
        <extracomment>The score table&apos;s labels, top to bottom: riddles asked in this game; riddles answered all right; riddles with a wrong answer; the share of riddles answered all right, in per cent. Not the spoken names of the verdict pictures. Read by children of 6 to 12; each fits a narrow column.</extracomment>
        <translation>Énigmes</translation>
    </message>
    <message>
        <source>Richteg</source>
        <extracomment>The score table&apos;s labels, top to bottom: riddles asked in this game; riddles answered all right; riddles with a wrong answer; the share of riddles answered all right, in per cent. Not the spoken names of the verdict pictures. Read by children of 6 to 12; each fits a narrow column.</extracomment>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Falsch</source>
        <extracomment>The score table&apos;s labels, top to bottom: riddles asked in this game; riddles answered all right; riddles with a wrong answer; the share of riddles answered all right, in per cent. Not the spoken names of the verdict pictures. Read by children of 6 to 12; each fits a narrow column.</extracomment>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <extracomment>The score table&apos;s labels, top to bottom: riddles asked in this game; riddles answered all right; riddles with a wrong answer; the share of riddles answered all right, in per cent. Not the spoken names of the verdict pictures. Read by children of 6 to 12; each fits a narrow column.</extracomment>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Léisung</source>
        <extracomment>Button that shows the right answers after a wrong one. Read by children of 6 to 12; fits the button.</extracomment>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Rätsel</source>
        <translation>Énigme</translation>
    </message>
    <message>
        <source>Astellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Schwieregkeet</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Zueleformen</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Sprooch</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Hëllef</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Nei</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Aarbechtsblat…</source>
        <translation>Fiche d’exercices…</translation>
    </message>
    <message>
        <source>Verloossen</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>verschidde Formen</source>
        <translation>formes différentes</translation>
    </message>
    <message>
        <source>verschidde Faarwen</source>
        <translation>couleurs différentes</translation>
    </message>
    <message>
        <source>Iwwer</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?</source>
        <extracomment>The game&apos;s question, in the window&apos;s headline, the About box and on worksheets: which digit (1 to 9) hides behind each of the shapes? Read by children of 6 to 12.</extracomment>
        <translation>Quels chiffres se cachent derrière les différentes formes ?</translation>
    </message>
    <message>
        <source>Iwwer &quot;Vexorad&quot;</source>
        <extracomment>Title of the About box; Vexorad is the game&apos;s name and stays as it is.</extracomment>
        <translation>À propos de « Vexorad »</translation>
    </message>
    <message>
        <source>Versioun 1.0, vum Vexorad-Team, Dezember 2026</source>
        <translation>Version 1.0, par l’équipe Vexorad, décembre 2026</translation>
    </message>
</context>
<context>
    <name>riddle</name>
    <message>
        <source>Rechteck</source>
        <extracomment>A shape&apos;s name as a screen reader says it, followed by &quot;, &quot; and its colour. Heard by children of 6 to 12.</extracomment>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Ofgerënnt Rechteck</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Ofgerënnt Quadrat</source>
        <translation>Carré arrondi</translation>
    </message>
    <message>
        <source>Ellips</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Krees</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Quadratesch Rhombus</source>
        <translation>Losange carré</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Dräieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Dräieck no lénks</source>
        <translation>Triangle vers la gauche</translation>
    </message>
    <message>
        <source>Dräieck no riets</source>
        <translation>Triangle vers la droite</translation>
    </message>
    <message>
        <source>Dräieck no ënnen</source>
        <translation>Triangle vers le bas</translation>
    </message>
    <message>
        <source>Stär</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Stär no ënnen</source>
        <translation>Étoile vers le bas</translation>
    </message>
    <message>
        <source>rout</source>
        <extracomment>A shape&apos;s colour as a screen reader says it, after the shape&apos;s name and &quot;, &quot;.</extracomment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blo</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>gréng</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>giel</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>wäiss</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>schwaarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>ganz einfach</source>
        <translation>très facile</translation>
    </message>
    <message>
        <source>zimlech einfach</source>
        <translation>assez facile</translation>
    </message>
    <message>
        <source>net ëmmer einfach</source>
        <translation>pas toujours facile</translation>
    </message>
    <message>
        <source>zimlech schwiereg</source>
        <translation>assez difficile</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The main button before the first riddle of a game: press to get a riddle. Read by children of 6 to 12; one or two short words that fit the button.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Änwert</source>
        <extracomment>The main button while a riddle waits for its answers: press to have them checked. Read by children of 6 to 12.</extracomment>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Weider</source>
        <extracomment>The main button after the answers were checked: press for the next riddle. Read by children of 6 to 12.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Auswielfehler</source>
        <extracomment>Title of the warning shown when both look options (&quot;different shapes&quot;, &quot;different colours&quot;) were switched off. Read by children of 6 to 12.</extracomment>
        <translation>Erreur de choix</translation>
    </message>
    <message>
        <source>Et si keng Zueleformen Astellunge gemeet!<byte value="xd"/>
 Op &quot;verschidde Formen&quot; gesat.</source>
        <extracomment>The warning&apos;s text: no look option was chosen, so the game has switched &quot;different shapes&quot; on again. Keep the line break and the quoted menu item as that item reads in the menu.</extracomment>
        <translation>Aucun réglage n’a été choisi pour les symboles !<byte value="xd"/>
Le jeu prend « formes différentes ».</translation>
    </message>
</context>
</TS>
