<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Your board</source>
        <extracomment>The left board&apos;s name for a screen reader: the player&apos;s own ships.</extracomment>
        <translation>Votre grille</translation>
    </message>
    <message>
        <source>Dock</source>
        <extracomment>The right board&apos;s name while the fleet is arranged: the list of the ships still to place.</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Computer&apos;s board</source>
        <extracomment>The right board&apos;s name in the battle: the computer&apos;s ships, shot at.</extracomment>
        <translation>Grille de l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message numerus="yes">
        <source>%n-cell ship</source>
        <extracomment>A ship named by its length in cells (1 to 4), alone or inside a sentence: &quot;3-cell ship&quot;. %n is the length.</extracomment>
        <translation>
            <numerusform>navire de %n case</numerusform>
            <numerusform>navire de %n cases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1-cell</source>
        <extracomment>One item of a fleet&apos;s list, by length: %n ships of %1 cells each, the noun left out as in &quot;2 3-cell&quot; (read as &quot;two three-cell ships&quot;).</extracomment>
        <translation>
            <numerusform>%n navire de %1</numerusform>
            <numerusform>%n navires de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A fleet&apos;s list with no ship in it.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a fleet&apos;s list but the last two: &quot;1 4-cell, 2 3-cell and 3 2-cell&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a fleet&apos;s list: %1 is every item but the last.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>You have 1 ship afloat, the computer %1.</source>
        <extracomment>After a shot: the player has one ship not yet sunk; %1 is the computer&apos;s count.</extracomment>
        <translation>Il vous reste 1 navire à flot, à l&apos;ordinateur %1.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n ships afloat, the computer %1.</source>
        <extracomment>After a shot: the player&apos;s ships not yet sunk (%n, never 1 here) and the computer&apos;s (%1).</extracomment>
        <translation>
            <numerusform>Il vous reste %n navire à flot, à l&apos;ordinateur %1.</numerusform>
            <numerusform>Il vous reste %n navires à flot, à l&apos;ordinateur %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>You win with 1 ship afloat.</source>
        <extracomment>The end of the battle: the player sank the whole fleet and has one ship left.</extracomment>
        <translation>Vous gagnez avec 1 navire à flot.</translation>
    </message>
    <message numerus="yes">
        <source>You win with %n ships afloat.</source>
        <extracomment>The end of the battle: the player sank the whole fleet with %n ships left (never 1 here).</extracomment>
        <translation>
            <numerusform>Vous gagnez avec %n navire à flot.</numerusform>
            <numerusform>Vous gagnez avec %n navires à flot.</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose: the computer has 1 ship afloat.</source>
        <extracomment>The end of the battle: the computer sank the player&apos;s fleet and has one ship left.</extracomment>
        <translation>Vous perdez : il reste 1 navire à flot à l&apos;ordinateur.</translation>
    </message>
    <message numerus="yes">
        <source>You lose: the computer has %n ships afloat.</source>
        <extracomment>The end of the battle: the computer sank the player&apos;s fleet with %n ships left (never 1 here).</extracomment>
        <translation>
            <numerusform>Vous perdez : il reste %n navire à flot à l&apos;ordinateur.</numerusform>
            <numerusform>Vous perdez : il reste %n navires à flot à l&apos;ordinateur.</numerusform>
        </translation>
    </message>
    <message>
        <source>All ships placed: F3 is READY.</source>
        <extracomment>The whole fleet is on the player&apos;s board: F3 presses the READY button (READY is the button&apos;s caption).</extracomment>
        <translation>Tous les navires sont placés : F3 pour PRÊT.</translation>
    </message>
    <message>
        <source>hit</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it hit a ship that still floats.</extracomment>
        <translation>touché</translation>
    </message>
    <message>
        <source>hit, %1 sunk</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it hit the last cell of a ship and sank it; %1 is the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>touché, %1 coulé</translation>
    </message>
    <message>
        <source>miss</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it fell into the water.</extracomment>
        <translation>à l&apos;eau</translation>
    </message>
    <message>
        <source>ABCDEFGHIJ</source>
        <extracomment>The letters of the board&apos;s ten columns, left to right, one character each: the cells are named by them and the row&apos;s number (&quot;C5&quot;).</extracomment>
        <translation>ABCDEFGHIJ</translation>
    </message>
    <message>
        <source>hit</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state: a ship was hit there and still floats (&quot;C5, hit&quot;).</extracomment>
        <translation>touché</translation>
    </message>
    <message>
        <source>sunk</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state: part of a sunk ship.</extracomment>
        <translation>coulé</translation>
    </message>
    <message>
        <source>miss</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state: a shot fell into the water there (or it is water known beside a sunk ship). Must differ from &quot;water&quot;.</extracomment>
        <translation>à l&apos;eau</translation>
    </message>
    <message>
        <source>your ship</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the player&apos;s own board: an intact ship of the player&apos;s.</extracomment>
        <translation>votre navire</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the computer&apos;s board: not shot yet, nothing known.</extracomment>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>water</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the player&apos;s own board: open water, no ship, not shot at. Must differ from &quot;miss&quot;.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s name: %1 its label (&quot;C5&quot;), %2 what is known there (&quot;hit&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n to place</source>
        <extracomment>A row of the dock: %1 the ship (&quot;3-cell ship&quot;), %n how many of it are still to be placed on the player&apos;s board.</extracomment>
        <translation>
            <numerusform>%1 : %n à placer</numerusform>
            <numerusform>%1 : %n à placer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, past the edge</source>
        <extracomment>The ship in the hand reaches past the board&apos;s edge from cell %1.</extracomment>
        <translation>%1, dépasse le bord</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The cells a ship in the hand would cover: from %1 to %2 (&quot;B2 to D2&quot;).</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>fits</source>
        <extracomment>Whether the ship in the hand may be dropped where it is.</extracomment>
        <translation>possible</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>impossible</translation>
    </message>
    <message>
        <source>%1 across at %2: %3.</source>
        <extracomment>The ship in the hand lying left to right: %1 the ship (&quot;3-cell ship&quot;), %2 its cells (&quot;B2 to D2&quot;), %3 &quot;fits&quot; or &quot;does not fit&quot;.</extracomment>
        <translation>%1 horizontal en %2 : %3.</translation>
    </message>
    <message>
        <source>%1 down at %2: %3.</source>
        <extracomment>The ship in the hand lying top to bottom: %1 the ship (&quot;3-cell ship&quot;), %2 its cells (&quot;B2 to B4&quot;), %3 &quot;fits&quot; or &quot;does not fit&quot;.</extracomment>
        <translation>%1 vertical en %2 : %3.</translation>
    </message>
    <message>
        <source>%1 is already known: %2.</source>
        <extracomment>A shot at a cell already shot: %1 the cell, %2 what is known there (&quot;miss&quot;).</extracomment>
        <translation>%1 est déjà connue : %2.</translation>
    </message>
    <message>
        <source>You fire at %1: %2.</source>
        <extracomment>The player&apos;s shot: %1 the cell, %2 what it did (&quot;hit&quot;, &quot;miss&quot;).</extracomment>
        <translation>Vous tirez en %1 : %2.</translation>
    </message>
    <message>
        <source>Computer fires at %1: %2.</source>
        <extracomment>One shot of the computer&apos;s turn: %1 the cell, %2 what it did (&quot;hit&quot;, &quot;miss&quot;).</extracomment>
        <translation>L&apos;ordinateur tire en %1 : %2.</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <extracomment>The computer&apos;s turn is over: the player shoots next.</extracomment>
        <translation>À vous de jouer.</translation>
    </message>
    <message>
        <source>Placed.</source>
        <translation>Placé.</translation>
    </message>
    <message>
        <source>Does not fit: back to the dock.</source>
        <translation>Placement impossible : retour au port.</translation>
    </message>
    <message>
        <source>In the hand: a %1.</source>
        <extracomment>The ship the player holds while arranging: %1 the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>En main : un %1.</translation>
    </message>
    <message>
        <source>Your fleet: placed %1; to place %2.</source>
        <extracomment>The player&apos;s fleet while arranging: %1 the ships on the board, %2 those in the dock, each a list such as &quot;1 4-cell and 2 3-cell&quot; (or &quot;none&quot;).</extracomment>
        <translation>Votre flotte. Placés : %1 ; à placer : %2.</translation>
    </message>
    <message>
        <source>No game yet. F2 starts a new game.</source>
        <extracomment>The fleets before any game: the F2 key starts one.</extracomment>
        <translation>Pas encore de partie. F2 lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Yours afloat: %1. The computer&apos;s afloat: %2.</source>
        <extracomment>Both fleets in or after the battle: the ships not yet sunk, the player&apos;s (%1) and the computer&apos;s (%2), each a list such as &quot;1 4-cell and 2 3-cell&quot;.</extracomment>
        <translation>À flot chez vous : %1. Chez l&apos;ordinateur : %2.</translation>
    </message>
    <message>
        <source>New game. Arrange your fleet: N takes the longest ship.</source>
        <extracomment>New game began with the focus on the player&apos;s board; the N key takes a ship.</extracomment>
        <translation>Nouvelle partie. Placez votre flotte : N prend le plus long navire.</translation>
    </message>
    <message>
        <source>New game. Arrange your fleet: Tab to your board, N takes the longest ship.</source>
        <extracomment>New game began with the focus elsewhere: Tab reaches the player&apos;s board, where the N key takes a ship.</extracomment>
        <translation>Nouvelle partie. Placez votre flotte : Tab vers votre grille, N prend le plus long navire.</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: arrows aim, Enter fires.</source>
        <extracomment>READY began the battle with the focus on the computer&apos;s board: the arrow keys move the aim, Enter shoots.</extracomment>
        <translation>La bataille commence. À vous : les flèches visent, Entrée tire.</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: Tab to the computer&apos;s board and fire.</source>
        <extracomment>READY began the battle with the focus on the player&apos;s board.</extracomment>
        <translation>La bataille commence. À vous : Tab vers la grille de l&apos;ordinateur, puis tirez.</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: Shift+Tab to the computer&apos;s board and fire.</source>
        <extracomment>READY began the battle with the focus on neither board.</extracomment>
        <translation>La bataille commence. À vous : Maj+Tab vers la grille de l&apos;ordinateur, puis tirez.</translation>
    </message>
    <message>
        <source>The battle is on: arrows aim, Enter fires.</source>
        <extracomment>A key with nothing to do in the battle, said on the computer&apos;s board.</extracomment>
        <translation>La bataille est en cours : les flèches visent, Entrée tire.</translation>
    </message>
    <message>
        <source>The battle is on: Tab to the computer&apos;s board and fire.</source>
        <extracomment>A key with nothing to do in the battle, said on the player&apos;s board.</extracomment>
        <translation>La bataille est en cours : Tab vers la grille de l&apos;ordinateur, puis tirez.</translation>
    </message>
    <message>
        <source>The battle is on: Shift+Tab to the computer&apos;s board and fire.</source>
        <extracomment>A key with nothing to do in the battle, said with neither board focused.</extracomment>
        <translation>La bataille est en cours : Maj+Tab vers la grille de l&apos;ordinateur, puis tirez.</translation>
    </message>
    <message>
        <source>The game is over: F2 starts a new one.</source>
        <extracomment>A key with nothing to do after a battle: F2 starts a new game.</extracomment>
        <translation>La partie est finie : F2 en lance une nouvelle.</translation>
    </message>
    <message>
        <source>No game yet: F2 starts a new one.</source>
        <extracomment>A key with nothing to do before the first game: F2 starts one.</extracomment>
        <translation>Pas encore de partie : F2 en lance une.</translation>
    </message>
    <message>
        <source>READY comes once all ten ships are placed: 1 ship is still to place.</source>
        <extracomment>F3 (the READY button) while one ship is still to place. READY is the button&apos;s caption.</extracomment>
        <translation>PRÊT vient une fois les dix navires placés : il reste 1 navire à placer.</translation>
    </message>
    <message numerus="yes">
        <source>READY comes once all ten ships are placed: %n ships are still to place.</source>
        <extracomment>F3 (the READY button) while %n ships are still to place (never 1 here). READY is the button&apos;s caption.</extracomment>
        <translation>
            <numerusform>PRÊT vient une fois les dix navires placés : il reste %n navire à placer.</numerusform>
            <numerusform>PRÊT vient une fois les dix navires placés : il reste %n navires à placer.</numerusform>
        </translation>
    </message>
    <message>
        <source>A %1 is in the hand: Enter on your board drops it, Escape puts it back.</source>
        <extracomment>A key with nothing to do while the player holds a ship: %1 the ship (&quot;3-cell ship&quot;). Enter drops it on the board, Escape returns it to the dock.</extracomment>
        <translation>Un %1 est en main : Entrée sur votre grille le pose, Échap le remet au port.</translation>
    </message>
    <message>
        <source>A %1 is in the hand: Tab to your board to drop it.</source>
        <extracomment>A key with nothing to do while the player holds a ship, with neither board focused: %1 the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>Un %1 est en main : Tab vers votre grille pour le poser.</translation>
    </message>
    <message>
        <source>No ship in the hand: N takes the longest ship left.</source>
        <extracomment>A key with nothing to do while arranging with no ship held: the N key takes the longest ship still in the dock.</extracomment>
        <translation>Aucun navire en main : N prend le plus long navire restant.</translation>
    </message>
    <message>
        <source>Tab to your board first, then N takes the longest ship left.</source>
        <extracomment>As &quot;No ship in the hand&quot;, with neither board focused.</extracomment>
        <translation>D&apos;abord Tab vers votre grille, puis N prend le plus long navire restant.</translation>
    </message>
</context>
<context>
    <name>EndBanner</name>
    <message>
        <source>YOU</source>
        <extracomment>The end of a battle, in huge capitals: this word on the player&apos;s board (left), then &quot;WIN&quot; or &quot;LOSE&quot; on the computer&apos;s (right). One short word per board: each must fit across a board at a fifth of its height.</extracomment>
        <translation>VOUS</translation>
    </message>
    <message>
        <source>WIN</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the player sank the whole fleet.</extracomment>
        <translation>GAGNEZ</translation>
    </message>
    <message>
        <source>LOSE</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the computer sank the player&apos;s fleet.</extracomment>
        <translation>PERDEZ</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>There is no space left on the disk for the new version. Nothing was changed.</source>
        <translation>Il n’y a plus d’espace sur le disque pour la nouvelle version. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>There is no permission to write in the program&apos;s folder, so the new version cannot be put there. Nothing was changed.</source>
        <translation>Vous n’avez pas l’autorisation d’écrire dans le dossier du programme ; la nouvelle version ne peut donc pas y être placée. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The new version could not be saved beside the program (%1). Nothing was changed.</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>La nouvelle version n’a pas pu être enregistrée à côté du programme (%1). Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>SelfReplace</name>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the program could not be moved aside. Nothing was changed.</source>
        <translation>Vous n’avez pas l’autorisation de modifier le dossier du programme ; le programme n’a donc pas pu être mis de côté. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The program could not be moved aside (%1). Nothing was changed.</source>
        <translation>Le programme n’a pas pu être mis de côté (%1). Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the new version could not be put in place. Nothing was changed.</source>
        <translation>Vous n’avez pas l’autorisation de modifier le dossier du programme ; la nouvelle version n’a donc pas pu être mise en place. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1). Nothing was changed.</source>
        <translation>La nouvelle version n’a pas pu être mise en place (%1). Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The copy %1 left by an earlier update could not be removed. Nothing was changed.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>La copie %1 laissée par une mise à jour précédente n’a pas pu être supprimée. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1), and the previous one is left as %2.</source>
        <extracomment>%1 is the system&apos;s words for the problem; %2 a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>La nouvelle version n’a pas pu être mise en place (%1), et la précédente reste sous le nom %2.</translation>
    </message>
    <message>
        <source>The previous program is left as %1.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>Le programme précédent reste sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>ShipDock</name>
    <message>
        <source>Drag ships to your board.</source>
        <extracomment>The dock&apos;s first line, across the top of the right-hand board while the fleet is arranged: the ships are dragged with the mouse onto the left board.</extracomment>
        <translation>Placez vos navires sur votre grille.</translation>
    </message>
    <message>
        <source>Use space bar to rotate ship.</source>
        <extracomment>The dock&apos;s second line: the space bar turns the ship being dragged.</extracomment>
        <translation>Espace : faire pivoter le navire.</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign between a count and a ship&apos;s picture (&quot;3 x&quot;); it must fit in one cell.</extracomment>
        <translation>x</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source>The signature is valid</source>
        <translation>La signature est valide</translation>
    </message>
    <message>
        <source>The signature of the new version is damaged</source>
        <translation>La signature de la nouvelle version est endommagée</translation>
    </message>
    <message>
        <source>The signature of the new version has a form this program does not accept</source>
        <translation>La signature de la nouvelle version a une forme que ce programme n’accepte pas</translation>
    </message>
    <message>
        <source>The new version is signed by an unknown key</source>
        <translation>La nouvelle version est signée par une clé inconnue</translation>
    </message>
    <message>
        <source>The new version does not match its signature (bad signature)</source>
        <extracomment>&quot;bad signature&quot; names the kind of fault, as the signing tool reports it.</extracomment>
        <translation>La nouvelle version ne correspond pas à sa signature (signature invalide)</translation>
    </message>
    <message>
        <source>The signature&apos;s comment was altered (bad signature)</source>
        <translation>Le commentaire de la signature a été modifié (signature invalide)</translation>
    </message>
    <message>
        <source>The new version is signed for another version or another system</source>
        <translation>La nouvelle version est signée pour une autre version ou un autre système</translation>
    </message>
    <message>
        <source>The downloaded file could not be read back</source>
        <translation>Le fichier téléchargé n’a pas pu être relu</translation>
    </message>
    <message>
        <source>The signature is valid.</source>
        <translation>La signature est valide.</translation>
    </message>
    <message>
        <source>%1, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 is why the downloaded new version was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1 ; la nouvelle version n’a donc pas été installée. Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>© 2026 %1 Developers. GPL 3 or later.</source>
        <extracomment>The copyright line; %1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>© 2026 les développeurs de %1. GPL 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Development: %1</source>
        <extracomment>A credit line: %1 is the name of the person who programmed the game.</extracomment>
        <translation>Développement : %1</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <extracomment>A credit line: %1 is the name of the person who designed the game&apos;s look.</extracomment>
        <translation>Graphismes : %1</translation>
    </message>
    <message>
        <source>Quality Assurance: %1</source>
        <extracomment>A credit line: %1 is the name of the person who tested the game.</extracomment>
        <translation>Assurance qualité : %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The About dialog&apos;s version line: %1 is the version, such as &quot;0.13.1.0 (beta)&quot;, which stays as it is.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TFetch</name>
    <message>
        <source>The update server redirected the download to another address, which is refused.</source>
        <translation>Le serveur de mises à jour a redirigé le téléchargement vers une autre adresse, ce qui est refusé.</translation>
    </message>
    <message>
        <source>The update server answered that the file had not changed, although it was asked for the whole file, so the file was not sent (status 304).</source>
        <extracomment>304 is the HTTP status, which stays as it is.</extracomment>
        <translation>Le serveur de mises à jour a répondu que le fichier n’avait pas changé, alors que le fichier entier était demandé ; le fichier n’a donc pas été envoyé (statut 304).</translation>
    </message>
    <message>
        <source>The update server sent only a part of the file, although it was asked for the whole file (status 206).</source>
        <extracomment>206 is the HTTP status, which stays as it is.</extracomment>
        <translation>Le serveur de mises à jour n’a envoyé qu’une partie du fichier, alors que le fichier entier était demandé (statut 206).</translation>
    </message>
    <message>
        <source>The update server does not allow the file to be fetched (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 403.</extracomment>
        <translation>Le serveur de mises à jour n’autorise pas la récupération du fichier (erreur %1).</translation>
    </message>
    <message>
        <source>The file is not on the update server (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 404.</extracomment>
        <translation>Le fichier n’est pas sur le serveur de mises à jour (erreur %1).</translation>
    </message>
    <message>
        <source>The update server is busy. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 503.</extracomment>
        <translation>Le serveur de mises à jour est surchargé. Réessayez plus tard (erreur %1).</translation>
    </message>
    <message>
        <source>The update server answered without sending the file (status %1).</source>
        <extracomment>%1 is the HTTP status number, such as 204.</extracomment>
        <translation>Le serveur de mises à jour a répondu sans envoyer le fichier (statut %1).</translation>
    </message>
    <message>
        <source>The update server has a problem and could not send the file. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 500.</extracomment>
        <translation>Le serveur de mises à jour a un problème et n’a pas pu envoyer le fichier. Réessayez plus tard (erreur %1).</translation>
    </message>
    <message>
        <source>The update server refused to send the file (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 400.</extracomment>
        <translation>Le serveur de mises à jour a refusé d’envoyer le fichier (erreur %1).</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is valid only from %2, but this computer&apos;s clock says it is %3, so no secure connection was made. This computer&apos;s clock is probably behind: set its date and time right and check again.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>Le certificat du serveur de mises à jour %1 n’est valide qu’à partir du %2, mais l’horloge de cet ordinateur indique le %3 ; aucune connexion sécurisée n’a donc été établie. L’horloge de cet ordinateur retarde probablement : réglez sa date et son heure, puis recherchez à nouveau.</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 expired on %2, and this computer&apos;s clock says it is %3, so no secure connection was made. If this computer&apos;s clock is ahead, set its date and time right and check again; otherwise the server&apos;s certificate has run out.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>Le certificat du serveur de mises à jour %1 a expiré le %2, et l’horloge de cet ordinateur indique le %3 ; aucune connexion sécurisée n’a donc été établie. Si l’horloge de cet ordinateur avance, réglez sa date et son heure, puis recherchez à nouveau ; sinon, le certificat du serveur a expiré.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes, such as &quot;4 MB&quot;.</extracomment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size in kilobytes, such as &quot;64 KB&quot;.</extracomment>
        <translation>%1 Ko</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A size below a kilobyte.</extracomment>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>A duration of two minutes or more, inserted into &quot;did not finish within %1&quot;.</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A duration, inserted into &quot;did not finish within %1&quot; and &quot;nothing arrived for %1&quot;.</extracomment>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>The update server is too slow: the transfer did not finish within %1.</source>
        <extracomment>%1 is a duration, such as &quot;15 seconds&quot; or &quot;10 minutes&quot;.</extracomment>
        <translation>Le serveur de mises à jour est trop lent : le transfert ne s’est pas terminé en %1.</translation>
    </message>
    <message>
        <source>The update server is too slow: nothing arrived for %1.</source>
        <extracomment>%1 is a duration, such as &quot;30 seconds&quot;.</extracomment>
        <translation>Le serveur de mises à jour est trop lent : rien n’est arrivé pendant %1.</translation>
    </message>
    <message>
        <source>The update server sent the file compressed although it was asked for the file as it is. A compressed file is refused.</source>
        <translation>Le serveur de mises à jour a envoyé le fichier compressé alors qu’il était demandé tel quel. Un fichier compressé est refusé.</translation>
    </message>
    <message>
        <source>The update server sent the file without announcing its length, so a transfer cut short could not be told from a whole file. It is refused.</source>
        <translation>Le serveur de mises à jour a envoyé le fichier sans annoncer sa taille ; un transfert interrompu ne pourrait donc pas être distingué d’un fichier complet. Il est refusé.</translation>
    </message>
    <message>
        <source>The file on the update server is too large (more than %1).</source>
        <extracomment>%1 is a size, such as &quot;4 MB&quot;.</extracomment>
        <translation>Le fichier sur le serveur de mises à jour est trop volumineux (plus de %1).</translation>
    </message>
    <message>
        <source>The update server %1 refused the connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>Le serveur de mises à jour %1 a refusé la connexion.</translation>
    </message>
    <message>
        <source>The update server %1 was not found. Check the network connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>Le serveur de mises à jour %1 est introuvable. Vérifiez la connexion réseau.</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is not trusted (%2), so no secure connection was made.</source>
        <extracomment>%1 is the update server&apos;s name; %2 the system&apos;s words for the problem.</extracomment>
        <translation>Le certificat du serveur de mises à jour %1 n’est pas fiable (%2) ; aucune connexion sécurisée n’a donc été établie.</translation>
    </message>
    <message>
        <source>No secure connection to the update server %1 could be made.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>Aucune connexion sécurisée au serveur de mises à jour %1 n’a pu être établie.</translation>
    </message>
    <message>
        <source>The proxy server could not take the connection to the update server (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>Le serveur mandataire n’a pas pu prendre en charge la connexion au serveur de mises à jour (%1).</translation>
    </message>
    <message>
        <source>The network is not available. Check the network connection.</source>
        <translation>Le réseau n’est pas disponible. Vérifiez la connexion réseau.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>Le serveur de mises à jour est injoignable (%1).</translation>
    </message>
    <message>
        <source>The proxy server %1 closed the connection before the file from the update server %2 was complete.</source>
        <extracomment>%1 is the proxy server&apos;s name and port, such as &quot;proxy.example:3128&quot;; %2 the update server&apos;s name.</extracomment>
        <translation>Le serveur mandataire %1 a fermé la connexion avant que le fichier du serveur de mises à jour %2 soit complet.</translation>
    </message>
    <message>
        <source>The update server closed the connection before the file was complete.</source>
        <translation>Le serveur de mises à jour a fermé la connexion avant que le fichier soit complet.</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and password, which %2 cannot give, so the update server %3 was not reached.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the program&apos;s name; %3 the update server&apos;s name.</extracomment>
        <translation>Le serveur mandataire %1 demande un nom d’utilisateur et un mot de passe que %2 ne peut pas fournir ; le serveur de mises à jour %3 n’a donc pas été atteint.</translation>
    </message>
    <message>
        <source>The proxy server %1 did not open a connection to the update server %2: the proxy is down or refused it.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the update server&apos;s name.</extracomment>
        <translation>Le serveur mandataire %1 n’a pas ouvert de connexion au serveur de mises à jour %2 : le mandataire est hors service ou l’a refusée.</translation>
    </message>
</context>
<context>
    <name>TBoardController</name>
    <message numerus="yes">
        <source>No %n-cell ship left to place.</source>
        <extracomment>Enter on a dock row whose ships are all placed: %n is the ships&apos; length in cells.</extracomment>
        <translation>
            <numerusform>Plus aucun navire de %n case à placer.</numerusform>
            <numerusform>Plus aucun navire de %n cases à placer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to the dock.</source>
        <extracomment>Escape put the ship in the hand back into the dock.</extracomment>
        <translation>Retour au port.</translation>
    </message>
</context>
<context>
    <name>TMainProjectForm</name>
    <message>
        <source>Game</source>
        <extracomment>The menu of the game commands (New game).</extracomment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The menu that holds Check for updates and About.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Opens the dialog with the program&apos;s name, version and credits.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>READY</source>
        <extracomment>The game button while the fleet is being arranged: starts the battle.</extracomment>
        <translation>PRÊT</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <extracomment>The game button at the start: starts arranging a new fleet.</extracomment>
        <translation>NOUVELLE PARTIE</translation>
    </message>
    <message>
        <source>This copy of %1 is updated by your system&apos;s package manager.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Cette copie de %1 est mise à jour par le gestionnaire de paquets de votre système.</translation>
    </message>
</context>
<context>
    <name>TNotificationForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TSelfUpdate</name>
    <message>
        <source>No version of %1 is published for this system, so it cannot update itself. Nothing was changed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Aucune version de %1 n’est publiée pour ce système ; il ne peut donc pas se mettre à jour. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>This copy of %1 was built without a key to check updates with, so it cannot update itself. Nothing was changed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Cette copie de %1 a été compilée sans clé pour vérifier les mises à jour ; elle ne peut donc pas se mettre à jour. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>Téléchargement de la nouvelle version...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>La mise à jour a été annulée. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <translation>La signature de la nouvelle version n’a pas pu être récupérée. %1</translation>
    </message>
    <message>
        <source>The new version could not be made executable. Nothing was changed.</source>
        <translation>La nouvelle version n’a pas pu être rendue exécutable. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The new version could not be started, so the previous one was put back. Nothing was changed.</source>
        <translation>La nouvelle version n’a pas pu être démarrée ; la précédente a donc été remise en place. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The new version could not be started. %1</source>
        <translation>La nouvelle version n’a pas pu être démarrée. %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>The title of the message that tells why an update was not made.</extracomment>
        <translation>Échec de la mise à jour</translation>
    </message>
</context>
<context>
    <name>TUpdateService</name>
    <message>
        <source>No update available</source>
        <extracomment>The title of the message that the program is up to date, or that nothing newer can be installed.</extracomment>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>The published version information has no signature, so it could not be confirmed.</source>
        <translation>Les informations de version publiées n’ont pas de signature ; elles n’ont donc pas pu être confirmées.</translation>
    </message>
    <message>
        <source>The signature of the published version information could not be fetched. %1</source>
        <translation>La signature des informations de version publiées n’a pas pu être récupérée. %1</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <extracomment>The title of the message that tells why a check for updates did not end.</extracomment>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 est à jour.</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <extracomment>%1 is why, such as &quot;The update server is busy. Try again later (error 503).&quot;</extracomment>
        <translation>La signature de la nouvelle version n’a pas pu être récupérée. %1</translation>
    </message>
    <message>
        <source>%1, so it is not offered.</source>
        <extracomment>%1 is why the new version&apos;s signature was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1 ; la nouvelle version n’est donc pas proposée.</translation>
    </message>
    <message>
        <source>Update not installed</source>
        <extracomment>The title of the message that tells why an offered version was not installed.</extracomment>
        <translation>Mise à jour non installée</translation>
    </message>
</context>
<context>
    <name>TUpdateSuggestionForm</name>
    <message>
        <source>Update available</source>
        <extracomment>The update dialog&apos;s window title, and its heading.</extracomment>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answers &quot;Download it now?&quot;: downloads and installs the new version.</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answers &quot;Download it now?&quot;: closes the dialog.</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Download it now?</source>
        <extracomment>Asked below the two version lines; the buttons answer &quot;Yes&quot; or &quot;No&quot;.</extracomment>
        <translation>La télécharger maintenant ?</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>The published version information begins with an invisible mark (a UTF-8 byte-order mark) that %1 does not read, so no version is offered. The publisher has to publish it again without the mark.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Les informations de version publiées commencent par une marque invisible (une marque d’ordre des octets UTF-8) que %1 ne lit pas ; aucune version n’est donc proposée. L’éditeur doit les publier à nouveau sans cette marque.</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is newer than the published version, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0 (beta)&quot;.</extracomment>
        <translation>Cette copie de %1, %2, est plus récente que la version publiée, %3. Il n’y a rien à mettre à jour.</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is the same version as the published one, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0&quot; and &quot;0.13.1.0 (beta)&quot;: the same numbers written differently.</extracomment>
        <translation>Cette copie de %1, %2, est la même version que celle publiée, %3. Il n’y a rien à mettre à jour.</translation>
    </message>
    <message>
        <source>New %1</source>
        <extracomment>The update dialog&apos;s first version line: %1 is the published line as it stands, in English, such as &quot;Version 0.14.0.0 (beta)&quot;; it may also be empty or any other text.</extracomment>
        <translation>Nouvelle : %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The update dialog&apos;s second version line: %1 is this copy&apos;s version in the published line&apos;s form, in English: &quot;Version 0.13.1.0 (beta)&quot;.</extracomment>
        <translation>Installée : %1</translation>
    </message>
    <message>
        <source>The published version %1 is older than this one, %2, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 and %2 are version numbers such as &quot;0.12.0.0 (beta)&quot;.</extracomment>
        <translation>La version publiée %1 est plus ancienne que celle-ci, %2 ; elle n’a donc pas été installée. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The published version is the same as this one, so it was not installed. Nothing was changed.</source>
        <translation>La version publiée est la même que celle-ci ; elle n’a donc pas été installée. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The published version is not a version number that can be compared with this one, so it was not installed. Nothing was changed.</source>
        <translation>La version publiée n’est pas un numéro de version comparable à celui-ci ; elle n’a donc pas été installée. Rien n’a été modifié.</translation>
    </message>
    <message numerus="yes">
        <source>The published version information is not a version text: its first line is %n characters long, and a version text has at most %1, so no version is offered.</source>
        <extracomment>%n counts the characters of the line (always more than %1); %1 is the most a version text may have, 64.</extracomment>
        <translation>
            <numerusform>Les informations de version publiées ne sont pas un texte de version : leur première ligne compte %n caractère, et un texte de version en compte au plus %1 ; aucune version n’est donc proposée.</numerusform>
            <numerusform>Les informations de version publiées ne sont pas un texte de version : leur première ligne compte %n caractères, et un texte de version en compte au plus %1 ; aucune version n’est donc proposée.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VersionFileSignature</name>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1, so it could not be confirmed.</source>
        <extracomment>%1 is why the published version information was not trusted, such as &quot;The published version information is signed by an unknown key&quot;.</extracomment>
        <translation>%1 ; les informations de version n’ont donc pas pu être confirmées.</translation>
    </message>
    <message>
        <source>The signature of the published version information is damaged</source>
        <translation>La signature des informations de version publiées est endommagée</translation>
    </message>
    <message>
        <source>The published version information is signed by an unknown key</source>
        <translation>Les informations de version publiées sont signées par une clé inconnue</translation>
    </message>
    <message>
        <source>The published version information does not match its signature (bad signature)</source>
        <translation>Les informations de version publiées ne correspondent pas à leur signature (signature invalide)</translation>
    </message>
    <message>
        <source>The published version information carries a genuine signature, but without the date of signing in the form %1 reads, so it could not be confirmed. The publisher has to sign it again.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Les informations de version publiées portent une signature authentique, mais sans la date de signature sous la forme que lit %1 ; elles n’ont donc pas pu être confirmées. L’éditeur doit les signer à nouveau.</translation>
    </message>
    <message>
        <source>The signature of the published version information names another version</source>
        <translation>La signature des informations de version publiées désigne une autre version</translation>
    </message>
    <message>
        <source>The published version information could not be read</source>
        <translation>Les informations de version publiées n’ont pas pu être lues</translation>
    </message>
    <message>
        <source>The published version information is out of date: it was signed on %1, more than %2 ago, so it could not be confirmed. Try again later.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;; %2 a number of days, such as &quot;30 days&quot;.</extracomment>
        <translation>Les informations de version publiées sont périmées : elles ont été signées le %1, il y a plus de %2 ; elles n’ont donc pas pu être confirmées. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The published version information is signed with a date ahead of this computer&apos;s clock (%1), so it could not be confirmed. The clock of this computer or of the update server is wrong.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;.</extracomment>
        <translation>Les informations de version publiées sont signées à une date postérieure à l’horloge de cet ordinateur (%1) ; elles n’ont donc pas pu être confirmées. L’horloge de cet ordinateur ou celle du serveur de mises à jour est fausse.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is ahead: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>L’horloge de cet ordinateur avance : elle indique %1, mais celle du serveur de mises à jour indique %2. Selon l’horloge du serveur, les informations de version publiées (signées le %3) sont à jour, mais selon celle de cet ordinateur, elles ne le sont pas ; elles n’ont donc pas pu être confirmées. Réglez la date et l’heure de cet ordinateur, puis recherchez à nouveau.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is behind: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>L’horloge de cet ordinateur retarde : elle indique %1, mais celle du serveur de mises à jour indique %2. Selon l’horloge du serveur, les informations de version publiées (signées le %3) sont à jour, mais selon celle de cet ordinateur, elles ne le sont pas ; elles n’ont donc pas pu être confirmées. Réglez la date et l’heure de cet ordinateur, puis recherchez à nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
</TS>
