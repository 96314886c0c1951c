<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="lb">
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
        <translation>Résultats</translation>
    </message>
</context>
<context>
    <name>TWorksheet</name>
    <message>
        <source>Stuf %1: %2</source>
        <translation>Niveau %1 : %2</translation>
    </message>
    <message>
        <source>Numm:</source>
        <extracomment>On a worksheet, before the line where a child of 6 to 12 writes their name.</extracomment>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Datum:</source>
        <extracomment>On a worksheet, before the line for the date.</extracomment>
        <translation>Date :</translation>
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
        <translation>Vexorad · Niveau %1 · %2 énigmes · Formes : %3 · Couleurs : %4 · Code %5</translation>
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
        <translation>Difficulté :</translation>
    </message>
    <message>
        <source>Zuel vun de Rätselen:</source>
        <translation>Nombre d’énigmes :</translation>
    </message>
    <message>
        <source>Zueleformen:</source>
        <translation>Formes des nombres :</translation>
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
        <translation>La fiche n’a pas pu être enregistrée :</translation>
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
        <translation>Ta solution :</translation>
    </message>
    <message>
        <source>Resultat</source>
        <extracomment>Beside the answer field for the value of the question row (the row with &quot;?&quot;). Read by children of 6 to 12; fits its place in the window.</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Auswertung:</source>
        <extracomment>Heading above the score table of this game. Read by children of 6 to 12; fits its place in the window.</extracomment>
        <translation>Résultats :</translation>
    </message>
    <message>
        <source>Rätselfroen</source>
        <extracomment>The score table&apos;s labels, top to bottom: riddles asked in this game; riddles answered all right; riddles with a wrong answer; the share of riddles answered all right, in per cent. Not the spoken names of the verdict pictures. Read by children of 6 to 12; each fits a narrow column.</extracomment>
        <translation>Posées</translation>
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
        <translation>Score</translation>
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
        <translation>Formes des nombres</translation>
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
        <translation>Quels chiffres se cachent derrière les différentes formes ?</translation>
    </message>
    <message>
        <source>Iwwer &quot;Vexorad&quot;</source>
        <extracomment>Title of the About box; Vexorad is the game&apos;s name and stays as it is.</extracomment>
        <translation>À propos de « Vexorad »</translation>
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
        <translation>Aucun réglage des formes des nombres n’a été fait !<byte value="xd"/>
 « formes différentes » a été choisi.</translation>
    </message>
</context>
</TS>
