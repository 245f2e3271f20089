<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Your board</source>
        <extracomment>The left board&apos;s name for a screen reader: the player&apos;s own ships.</extracomment>
        <translation>自分の盤面</translation>
    </message>
    <message>
        <source>Dock</source>
        <extracomment>The right board&apos;s name while the fleet is arranged: the list of the ships still to place.</extracomment>
        <translation>ドック</translation>
    </message>
    <message>
        <source>Computer&apos;s board</source>
        <extracomment>The right board&apos;s name in the battle: the computer&apos;s ships, shot at.</extracomment>
        <translation>コンピューターの盤面</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message numerus="yes">
        <source>%n-cell ship</source>
        <extracomment>A ship named by its length in cells (1 to 4), alone or inside a sentence: &quot;3-cell ship&quot;. %n is the length.</extracomment>
        <translation>
            <numerusform>%nマスの船</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1-cell</source>
        <extracomment>One item of a fleet&apos;s list, by length: %n ships of %1 cells each, the noun left out as in &quot;2 3-cell&quot; (read as &quot;two three-cell ships&quot;).</extracomment>
        <translation>
            <numerusform>%1マスの船%n隻</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A fleet&apos;s list with no ship in it.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a fleet&apos;s list but the last two: &quot;1 4-cell, 2 3-cell and 3 2-cell&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a fleet&apos;s list: %1 is every item but the last.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>You have 1 ship afloat, the computer %1.</source>
        <extracomment>After a shot: the player has one ship not yet sunk; %1 is the computer&apos;s count.</extracomment>
        <translation>あなたの残りの船は1隻、コンピューターは%1隻です。</translation>
    </message>
    <message numerus="yes">
        <source>You have %n ships afloat, the computer %1.</source>
        <extracomment>After a shot: the player&apos;s ships not yet sunk (%n, never 1 here) and the computer&apos;s (%1).</extracomment>
        <translation>
            <numerusform>あなたの残りの船は%n隻、コンピューターは%1隻です。</numerusform>
        </translation>
    </message>
    <message>
        <source>You win with 1 ship afloat.</source>
        <extracomment>The end of the battle: the player sank the whole fleet and has one ship left.</extracomment>
        <translation>あなたの勝ちです。残りの船は1隻です。</translation>
    </message>
    <message numerus="yes">
        <source>You win with %n ships afloat.</source>
        <extracomment>The end of the battle: the player sank the whole fleet with %n ships left (never 1 here).</extracomment>
        <translation>
            <numerusform>あなたの勝ちです。残りの船は%n隻です。</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose: the computer has 1 ship afloat.</source>
        <extracomment>The end of the battle: the computer sank the player&apos;s fleet and has one ship left.</extracomment>
        <translation>あなたの負けです。コンピューターの残りの船は1隻です。</translation>
    </message>
    <message numerus="yes">
        <source>You lose: the computer has %n ships afloat.</source>
        <extracomment>The end of the battle: the computer sank the player&apos;s fleet with %n ships left (never 1 here).</extracomment>
        <translation>
            <numerusform>あなたの負けです。コンピューターの残りの船は%n隻です。</numerusform>
        </translation>
    </message>
    <message>
        <source>All ships placed: F3 is READY.</source>
        <extracomment>The whole fleet is on the player&apos;s board: F3 presses the READY button (READY is the button&apos;s caption).</extracomment>
        <translation>すべての船を配置しました。F3で準備完了です。</translation>
    </message>
    <message>
        <source>hit</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it hit a ship that still floats.</extracomment>
        <translation>命中</translation>
    </message>
    <message>
        <source>hit, %1 sunk</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it hit the last cell of a ship and sank it; %1 is the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>命中、%1を撃沈</translation>
    </message>
    <message>
        <source>miss</source>
        <comment>shot</comment>
        <extracomment>What a shot did: it fell into the water.</extracomment>
        <translation>はずれ</translation>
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
        <translation>命中</translation>
    </message>
    <message>
        <source>sunk</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state: part of a sunk ship.</extracomment>
        <translation>撃沈</translation>
    </message>
    <message>
        <source>miss</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state: a shot fell into the water there (or it is water known beside a sunk ship). Must differ from &quot;water&quot;.</extracomment>
        <translation>はずれ</translation>
    </message>
    <message>
        <source>your ship</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the player&apos;s own board: an intact ship of the player&apos;s.</extracomment>
        <translation>自分の船</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the computer&apos;s board: not shot yet, nothing known.</extracomment>
        <translation>不明</translation>
    </message>
    <message>
        <source>water</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s state on the player&apos;s own board: open water, no ship, not shot at. Must differ from &quot;miss&quot;.</extracomment>
        <translation>海</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>cell</comment>
        <extracomment>A cell&apos;s name: %1 its label (&quot;C5&quot;), %2 what is known there (&quot;hit&quot;).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n to place</source>
        <extracomment>A row of the dock: %1 the ship (&quot;3-cell ship&quot;), %n how many of it are still to be placed on the player&apos;s board.</extracomment>
        <translation>
            <numerusform>%1：残り%n隻</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, past the edge</source>
        <extracomment>The ship in the hand reaches past the board&apos;s edge from cell %1.</extracomment>
        <translation>%1、盤面の外にはみ出します</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The cells a ship in the hand would cover: from %1 to %2 (&quot;B2 to D2&quot;).</extracomment>
        <translation>%1から%2</translation>
    </message>
    <message>
        <source>fits</source>
        <extracomment>Whether the ship in the hand may be dropped where it is.</extracomment>
        <translation>置けます</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>置けません</translation>
    </message>
    <message>
        <source>%1 across at %2: %3.</source>
        <extracomment>The ship in the hand lying left to right: %1 the ship (&quot;3-cell ship&quot;), %2 its cells (&quot;B2 to D2&quot;), %3 &quot;fits&quot; or &quot;does not fit&quot;.</extracomment>
        <translation>%1を横向きに%2：%3。</translation>
    </message>
    <message>
        <source>%1 down at %2: %3.</source>
        <extracomment>The ship in the hand lying top to bottom: %1 the ship (&quot;3-cell ship&quot;), %2 its cells (&quot;B2 to B4&quot;), %3 &quot;fits&quot; or &quot;does not fit&quot;.</extracomment>
        <translation>%1を縦向きに%2：%3。</translation>
    </message>
    <message>
        <source>%1 is already known: %2.</source>
        <extracomment>A shot at a cell already shot: %1 the cell, %2 what is known there (&quot;miss&quot;).</extracomment>
        <translation>%1は既に判明しています：%2。</translation>
    </message>
    <message>
        <source>You fire at %1: %2.</source>
        <extracomment>The player&apos;s shot: %1 the cell, %2 what it did (&quot;hit&quot;, &quot;miss&quot;).</extracomment>
        <translation>%1を攻撃：%2。</translation>
    </message>
    <message>
        <source>Computer fires at %1: %2.</source>
        <extracomment>One shot of the computer&apos;s turn: %1 the cell, %2 what it did (&quot;hit&quot;, &quot;miss&quot;).</extracomment>
        <translation>コンピューターが%1を攻撃：%2。</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <extracomment>The computer&apos;s turn is over: the player shoots next.</extracomment>
        <translation>あなたの番です。</translation>
    </message>
    <message>
        <source>Placed.</source>
        <translation>配置しました。</translation>
    </message>
    <message>
        <source>Does not fit: back to the dock.</source>
        <translation>置けません。ドックに戻しました。</translation>
    </message>
    <message>
        <source>In the hand: a %1.</source>
        <extracomment>The ship the player holds while arranging: %1 the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>手に持っている船：%1。</translation>
    </message>
    <message>
        <source>Your fleet: placed %1; to place %2.</source>
        <extracomment>The player&apos;s fleet while arranging: %1 the ships on the board, %2 those in the dock, each a list such as &quot;1 4-cell and 2 3-cell&quot; (or &quot;none&quot;).</extracomment>
        <translation>あなたの艦隊。配置済み：%1、未配置：%2。</translation>
    </message>
    <message>
        <source>No game yet. F2 starts a new game.</source>
        <extracomment>The fleets before any game: the F2 key starts one.</extracomment>
        <translation>まだゲームがありません。F2で新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>Yours afloat: %1. The computer&apos;s afloat: %2.</source>
        <extracomment>Both fleets in or after the battle: the ships not yet sunk, the player&apos;s (%1) and the computer&apos;s (%2), each a list such as &quot;1 4-cell and 2 3-cell&quot;.</extracomment>
        <translation>あなたの残りの船：%1。コンピューターの残りの船：%2。</translation>
    </message>
    <message>
        <source>New game. Arrange your fleet: N takes the longest ship.</source>
        <extracomment>New game began with the focus on the player&apos;s board; the N key takes a ship.</extracomment>
        <translation>新しいゲーム。艦隊を配置してください：Nで一番長い船を取ります。</translation>
    </message>
    <message>
        <source>New game. Arrange your fleet: Tab to your board, N takes the longest ship.</source>
        <extracomment>New game began with the focus elsewhere: Tab reaches the player&apos;s board, where the N key takes a ship.</extracomment>
        <translation>新しいゲーム。艦隊を配置してください：Tabで自分の盤面へ移動し、Nで一番長い船を取ります。</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: arrows aim, Enter fires.</source>
        <extracomment>READY began the battle with the focus on the computer&apos;s board: the arrow keys move the aim, Enter shoots.</extracomment>
        <translation>戦闘開始。あなたの番です：矢印キーで狙い、Enterで攻撃します。</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: Tab to the computer&apos;s board and fire.</source>
        <extracomment>READY began the battle with the focus on the player&apos;s board.</extracomment>
        <translation>戦闘開始。あなたの番です：Tabでコンピューターの盤面へ移動して攻撃してください。</translation>
    </message>
    <message>
        <source>Battle begins. Your turn: Shift+Tab to the computer&apos;s board and fire.</source>
        <extracomment>READY began the battle with the focus on neither board.</extracomment>
        <translation>戦闘開始。あなたの番です：Shift+Tabでコンピューターの盤面へ移動して攻撃してください。</translation>
    </message>
    <message>
        <source>The battle is on: arrows aim, Enter fires.</source>
        <extracomment>A key with nothing to do in the battle, said on the computer&apos;s board.</extracomment>
        <translation>戦闘中です：矢印キーで狙い、Enterで攻撃します。</translation>
    </message>
    <message>
        <source>The battle is on: Tab to the computer&apos;s board and fire.</source>
        <extracomment>A key with nothing to do in the battle, said on the player&apos;s board.</extracomment>
        <translation>戦闘中です：Tabでコンピューターの盤面へ移動して攻撃してください。</translation>
    </message>
    <message>
        <source>The battle is on: Shift+Tab to the computer&apos;s board and fire.</source>
        <extracomment>A key with nothing to do in the battle, said with neither board focused.</extracomment>
        <translation>戦闘中です：Shift+Tabでコンピューターの盤面へ移動して攻撃してください。</translation>
    </message>
    <message>
        <source>The game is over: F2 starts a new one.</source>
        <extracomment>A key with nothing to do after a battle: F2 starts a new game.</extracomment>
        <translation>ゲームは終了しました：F2で新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>No game yet: F2 starts a new one.</source>
        <extracomment>A key with nothing to do before the first game: F2 starts one.</extracomment>
        <translation>まだゲームがありません：F2で新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>READY comes once all ten ships are placed: 1 ship is still to place.</source>
        <extracomment>F3 (the READY button) while one ship is still to place. READY is the button&apos;s caption.</extracomment>
        <translation>10隻すべてを配置すると準備完了になります：あと1隻配置してください。</translation>
    </message>
    <message numerus="yes">
        <source>READY comes once all ten ships are placed: %n ships are still to place.</source>
        <extracomment>F3 (the READY button) while %n ships are still to place (never 1 here). READY is the button&apos;s caption.</extracomment>
        <translation>
            <numerusform>10隻すべてを配置すると準備完了になります：あと%n隻配置してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>A %1 is in the hand: Enter on your board drops it, Escape puts it back.</source>
        <extracomment>A key with nothing to do while the player holds a ship: %1 the ship (&quot;3-cell ship&quot;). Enter drops it on the board, Escape returns it to the dock.</extracomment>
        <translation>%1を持っています：自分の盤面でEnterを押すと置き、Escでドックに戻します。</translation>
    </message>
    <message>
        <source>A %1 is in the hand: Tab to your board to drop it.</source>
        <extracomment>A key with nothing to do while the player holds a ship, with neither board focused: %1 the ship (&quot;3-cell ship&quot;).</extracomment>
        <translation>%1を持っています：Tabで自分の盤面へ移動して置いてください。</translation>
    </message>
    <message>
        <source>No ship in the hand: N takes the longest ship left.</source>
        <extracomment>A key with nothing to do while arranging with no ship held: the N key takes the longest ship still in the dock.</extracomment>
        <translation>船を持っていません：Nで残りの一番長い船を取ります。</translation>
    </message>
    <message>
        <source>Tab to your board first, then N takes the longest ship left.</source>
        <extracomment>As &quot;No ship in the hand&quot;, with neither board focused.</extracomment>
        <translation>まずTabで自分の盤面へ移動し、Nで残りの一番長い船を取ります。</translation>
    </message>
</context>
<context>
    <name>EndBanner</name>
    <message>
        <source>YOU</source>
        <extracomment>The end of a battle, in huge capitals: this word on the player&apos;s board (left), then &quot;WIN&quot; or &quot;LOSE&quot; on the computer&apos;s (right). One short word per board: each must fit across a board at a fifth of its height.</extracomment>
        <translation>あなたの</translation>
    </message>
    <message>
        <source>WIN</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the player sank the whole fleet.</extracomment>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>LOSE</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the computer sank the player&apos;s fleet.</extracomment>
        <translation>負け</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>There is no space left on the disk for the new version. Nothing was changed.</source>
        <translation>ディスクに新しいバージョンを置く空きがありません。何も変更されていません。</translation>
    </message>
    <message>
        <source>There is no permission to write in the program&apos;s folder, so the new version cannot be put there. Nothing was changed.</source>
        <translation>プログラムのフォルダーに書き込む権限がないため、新しいバージョンをそこに置けません。何も変更されていません。</translation>
    </message>
    <message>
        <source>The new version could not be saved beside the program (%1). Nothing was changed.</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>新しいバージョンをプログラムの隣に保存できませんでした (%1)。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>SelfReplace</name>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the program could not be moved aside. Nothing was changed.</source>
        <translation>プログラムのフォルダーを変更する権限がないため、プログラムを退避できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The program could not be moved aside (%1). Nothing was changed.</source>
        <translation>プログラムを退避できませんでした (%1)。何も変更されていません。</translation>
    </message>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the new version could not be put in place. Nothing was changed.</source>
        <translation>プログラムのフォルダーを変更する権限がないため、新しいバージョンを配置できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1). Nothing was changed.</source>
        <translation>新しいバージョンを配置できませんでした (%1)。何も変更されていません。</translation>
    </message>
    <message>
        <source>The copy %1 left by an earlier update could not be removed. Nothing was changed.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>以前の更新が残したコピー %1 を削除できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1), and the previous one is left as %2.</source>
        <extracomment>%1 is the system&apos;s words for the problem; %2 a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>新しいバージョンを配置できず (%1)、以前のバージョンは %2 として残っています。</translation>
    </message>
    <message>
        <source>The previous program is left as %1.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>以前のプログラムは %1 として残っています。</translation>
    </message>
</context>
<context>
    <name>ShipDock</name>
    <message>
        <source>Drag ships to your board.</source>
        <extracomment>The dock&apos;s first line, across the top of the right-hand board while the fleet is arranged: the ships are dragged with the mouse onto the left board.</extracomment>
        <translation>船を自分の盤面へドラッグ。</translation>
    </message>
    <message>
        <source>Use space bar to rotate ship.</source>
        <extracomment>The dock&apos;s second line: the space bar turns the ship being dragged.</extracomment>
        <translation>スペースキーで船を回転。</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign between a count and a ship&apos;s picture (&quot;3 x&quot;); it must fit in one cell.</extracomment>
        <translation>×</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source>The signature is valid</source>
        <translation>署名は有効です</translation>
    </message>
    <message>
        <source>The signature of the new version is damaged</source>
        <translation>新しいバージョンの署名が壊れています</translation>
    </message>
    <message>
        <source>The signature of the new version has a form this program does not accept</source>
        <translation>新しいバージョンの署名は、このプログラムが受け付けない形式です</translation>
    </message>
    <message>
        <source>The new version is signed by an unknown key</source>
        <translation>新しいバージョンは不明な鍵で署名されています</translation>
    </message>
    <message>
        <source>The new version does not match its signature (bad signature)</source>
        <extracomment>&quot;bad signature&quot; names the kind of fault, as the signing tool reports it.</extracomment>
        <translation>新しいバージョンが署名と一致しません (不正な署名)</translation>
    </message>
    <message>
        <source>The signature&apos;s comment was altered (bad signature)</source>
        <translation>署名のコメントが改ざんされています (不正な署名)</translation>
    </message>
    <message>
        <source>The new version is signed for another version or another system</source>
        <translation>新しいバージョンは別のバージョンまたは別のシステム向けに署名されています</translation>
    </message>
    <message>
        <source>The downloaded file could not be read back</source>
        <translation>ダウンロードしたファイルを読み返せませんでした</translation>
    </message>
    <message>
        <source>The signature is valid.</source>
        <translation>署名は有効です。</translation>
    </message>
    <message>
        <source>%1, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 is why the downloaded new version was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1。そのため、新しいバージョンはインストールされませんでした。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>© 2026 %1 Developers. GPL 3 or later.</source>
        <extracomment>The copyright line; %1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>© 2026 %1 開発者。GPL 3 以降。</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Development: %1</source>
        <extracomment>A credit line: %1 is the name of the person who programmed the game.</extracomment>
        <translation>開発: %1</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <extracomment>A credit line: %1 is the name of the person who designed the game&apos;s look.</extracomment>
        <translation>デザイン: %1</translation>
    </message>
    <message>
        <source>Quality Assurance: %1</source>
        <extracomment>A credit line: %1 is the name of the person who tested the game.</extracomment>
        <translation>品質保証: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The About dialog&apos;s version line: %1 is the version, such as &quot;0.13.1.0 (beta)&quot;, which stays as it is.</extracomment>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>TFetch</name>
    <message>
        <source>The update server redirected the download to another address, which is refused.</source>
        <translation>更新サーバーがダウンロードを別のアドレスへリダイレクトしました。これは拒否されます。</translation>
    </message>
    <message>
        <source>The update server answered that the file had not changed, although it was asked for the whole file, so the file was not sent (status 304).</source>
        <extracomment>304 is the HTTP status, which stays as it is.</extracomment>
        <translation>ファイル全体を要求したにもかかわらず、更新サーバーはファイルが変更されていないと応答したため、ファイルは送られませんでした (ステータス 304)。</translation>
    </message>
    <message>
        <source>The update server sent only a part of the file, although it was asked for the whole file (status 206).</source>
        <extracomment>206 is the HTTP status, which stays as it is.</extracomment>
        <translation>ファイル全体を要求したにもかかわらず、更新サーバーはファイルの一部しか送りませんでした (ステータス 206)。</translation>
    </message>
    <message>
        <source>The update server does not allow the file to be fetched (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 403.</extracomment>
        <translation>更新サーバーはファイルの取得を許可していません (エラー %1)。</translation>
    </message>
    <message>
        <source>The file is not on the update server (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 404.</extracomment>
        <translation>ファイルが更新サーバーにありません (エラー %1)。</translation>
    </message>
    <message>
        <source>The update server is busy. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 503.</extracomment>
        <translation>更新サーバーが混み合っています。後でもう一度お試しください (エラー %1)。</translation>
    </message>
    <message>
        <source>The update server answered without sending the file (status %1).</source>
        <extracomment>%1 is the HTTP status number, such as 204.</extracomment>
        <translation>更新サーバーはファイルを送らずに応答しました (ステータス %1)。</translation>
    </message>
    <message>
        <source>The update server has a problem and could not send the file. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 500.</extracomment>
        <translation>更新サーバーに問題があり、ファイルを送れませんでした。後でもう一度お試しください (エラー %1)。</translation>
    </message>
    <message>
        <source>The update server refused to send the file (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 400.</extracomment>
        <translation>更新サーバーはファイルの送信を拒否しました (エラー %1)。</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is valid only from %2, but this computer&apos;s clock says it is %3, so no secure connection was made. This computer&apos;s clock is probably behind: set its date and time right and check again.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>更新サーバー %1 の証明書は %2 以降のみ有効ですが、このコンピューターの時計は %3 を示しているため、安全な接続を確立できませんでした。このコンピューターの時計が遅れている可能性があります。日付と時刻を正しく設定して、もう一度確認してください。</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 expired on %2, and this computer&apos;s clock says it is %3, so no secure connection was made. If this computer&apos;s clock is ahead, set its date and time right and check again; otherwise the server&apos;s certificate has run out.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>更新サーバー %1 の証明書は %2 に期限切れになっており、このコンピューターの時計は %3 を示しているため、安全な接続を確立できませんでした。このコンピューターの時計が進んでいる場合は、日付と時刻を正しく設定して、もう一度確認してください。そうでなければ、サーバーの証明書の期限が切れています。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes, such as &quot;4 MB&quot;.</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size in kilobytes, such as &quot;64 KB&quot;.</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A size below a kilobyte.</extracomment>
        <translation>
            <numerusform>%n バイト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>A duration of two minutes or more, inserted into &quot;did not finish within %1&quot;.</extracomment>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A duration, inserted into &quot;did not finish within %1&quot; and &quot;nothing arrived for %1&quot;.</extracomment>
        <translation>1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>The update server is too slow: the transfer did not finish within %1.</source>
        <extracomment>%1 is a duration, such as &quot;15 seconds&quot; or &quot;10 minutes&quot;.</extracomment>
        <translation>更新サーバーが遅すぎます: %1 以内に転送が終わりませんでした。</translation>
    </message>
    <message>
        <source>The update server is too slow: nothing arrived for %1.</source>
        <extracomment>%1 is a duration, such as &quot;30 seconds&quot;.</extracomment>
        <translation>更新サーバーが遅すぎます: %1 の間、何も届きませんでした。</translation>
    </message>
    <message>
        <source>The update server sent the file compressed although it was asked for the file as it is. A compressed file is refused.</source>
        <translation>ファイルをそのままの形で要求したにもかかわらず、更新サーバーは圧縮して送りました。圧縮されたファイルは拒否されます。</translation>
    </message>
    <message>
        <source>The update server sent the file without announcing its length, so a transfer cut short could not be told from a whole file. It is refused.</source>
        <translation>更新サーバーは長さを知らせずにファイルを送ったため、途中で切れた転送と完全なファイルを区別できません。このファイルは拒否されます。</translation>
    </message>
    <message>
        <source>The file on the update server is too large (more than %1).</source>
        <extracomment>%1 is a size, such as &quot;4 MB&quot;.</extracomment>
        <translation>更新サーバー上のファイルが大きすぎます (%1 超)。</translation>
    </message>
    <message>
        <source>The update server %1 refused the connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>更新サーバー %1 が接続を拒否しました。</translation>
    </message>
    <message>
        <source>The update server %1 was not found. Check the network connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>更新サーバー %1 が見つかりません。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is not trusted (%2), so no secure connection was made.</source>
        <extracomment>%1 is the update server&apos;s name; %2 the system&apos;s words for the problem.</extracomment>
        <translation>更新サーバー %1 の証明書は信頼されていないため (%2)、安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>No secure connection to the update server %1 could be made.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>更新サーバー %1 への安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>The proxy server could not take the connection to the update server (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>プロキシサーバーが更新サーバーへの接続を引き受けられませんでした (%1)。</translation>
    </message>
    <message>
        <source>The network is not available. Check the network connection.</source>
        <translation>ネットワークを利用できません。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>更新サーバーに接続できませんでした (%1)。</translation>
    </message>
    <message>
        <source>The proxy server %1 closed the connection before the file from the update server %2 was complete.</source>
        <extracomment>%1 is the proxy server&apos;s name and port, such as &quot;proxy.example:3128&quot;; %2 the update server&apos;s name.</extracomment>
        <translation>更新サーバー %2 からのファイルが揃う前に、プロキシサーバー %1 が接続を閉じました。</translation>
    </message>
    <message>
        <source>The update server closed the connection before the file was complete.</source>
        <translation>ファイルが揃う前に、更新サーバーが接続を閉じました。</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and password, which %2 cannot give, so the update server %3 was not reached.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the program&apos;s name; %3 the update server&apos;s name.</extracomment>
        <translation>プロキシサーバー %1 がユーザー名とパスワードを求めていますが、%2 はそれを渡せないため、更新サーバー %3 に接続できませんでした。</translation>
    </message>
    <message>
        <source>The proxy server %1 did not open a connection to the update server %2: the proxy is down or refused it.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the update server&apos;s name.</extracomment>
        <translation>プロキシサーバー %1 が更新サーバー %2 への接続を開きませんでした。プロキシが停止しているか、接続を拒否しました。</translation>
    </message>
</context>
<context>
    <name>TBoardController</name>
    <message numerus="yes">
        <source>No %n-cell ship left to place.</source>
        <extracomment>Enter on a dock row whose ships are all placed: %n is the ships&apos; length in cells.</extracomment>
        <translation>
            <numerusform>配置する%nマスの船はもうありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to the dock.</source>
        <extracomment>Escape put the ship in the hand back into the dock.</extracomment>
        <translation>ドックに戻しました。</translation>
    </message>
</context>
<context>
    <name>TMainProjectForm</name>
    <message>
        <source>Game</source>
        <extracomment>The menu of the game commands (New game).</extracomment>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The menu that holds Check for updates and About.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Opens the dialog with the program&apos;s name, version and credits.</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>READY</source>
        <extracomment>The game button while the fleet is being arranged: starts the battle.</extracomment>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <extracomment>The game button at the start: starts arranging a new fleet.</extracomment>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>This copy of %1 is updated by your system&apos;s package manager.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>この %1 はシステムのパッケージマネージャーによって更新されます。</translation>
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
        <translation>このシステム向けの %1 は公開されていないため、自動で更新できません。何も変更されていません。</translation>
    </message>
    <message>
        <source>This copy of %1 was built without a key to check updates with, so it cannot update itself. Nothing was changed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>この %1 は更新を確認する鍵なしでビルドされているため、自動で更新できません。何も変更されていません。</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>新しいバージョンをダウンロードしています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>更新はキャンセルされました。何も変更されていません。</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <translation>新しいバージョンの署名を取得できませんでした。%1</translation>
    </message>
    <message>
        <source>The new version could not be made executable. Nothing was changed.</source>
        <translation>新しいバージョンを実行可能にできませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The new version could not be started, so the previous one was put back. Nothing was changed.</source>
        <translation>新しいバージョンを起動できなかったため、以前のバージョンを元に戻しました。何も変更されていません。</translation>
    </message>
    <message>
        <source>The new version could not be started. %1</source>
        <translation>新しいバージョンを起動できませんでした。%1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>The title of the message that tells why an update was not made.</extracomment>
        <translation>更新に失敗しました</translation>
    </message>
</context>
<context>
    <name>TUpdateService</name>
    <message>
        <source>No update available</source>
        <extracomment>The title of the message that the program is up to date, or that nothing newer can be installed.</extracomment>
        <translation>利用できる更新はありません</translation>
    </message>
    <message>
        <source>The published version information has no signature, so it could not be confirmed.</source>
        <translation>公開されたバージョン情報に署名がないため、確認できませんでした。</translation>
    </message>
    <message>
        <source>The signature of the published version information could not be fetched. %1</source>
        <translation>公開されたバージョン情報の署名を取得できませんでした。%1</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <extracomment>The title of the message that tells why a check for updates did not end.</extracomment>
        <translation>更新の確認に失敗しました</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 は最新です。</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <extracomment>%1 is why, such as &quot;The update server is busy. Try again later (error 503).&quot;</extracomment>
        <translation>新しいバージョンの署名を取得できませんでした。%1</translation>
    </message>
    <message>
        <source>%1, so it is not offered.</source>
        <extracomment>%1 is why the new version&apos;s signature was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1。そのため、新しいバージョンは提供されません。</translation>
    </message>
    <message>
        <source>Update not installed</source>
        <extracomment>The title of the message that tells why an offered version was not installed.</extracomment>
        <translation>更新はインストールされませんでした</translation>
    </message>
</context>
<context>
    <name>TUpdateSuggestionForm</name>
    <message>
        <source>Update available</source>
        <extracomment>The update dialog&apos;s window title, and its heading.</extracomment>
        <translation>更新があります</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answers &quot;Download it now?&quot;: downloads and installs the new version.</extracomment>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answers &quot;Download it now?&quot;: closes the dialog.</extracomment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Download it now?</source>
        <extracomment>Asked below the two version lines; the buttons answer &quot;Yes&quot; or &quot;No&quot;.</extracomment>
        <translation>今すぐダウンロードしますか?</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>The published version information begins with an invisible mark (a UTF-8 byte-order mark) that %1 does not read, so no version is offered. The publisher has to publish it again without the mark.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>公開されたバージョン情報は、%1 が読まない不可視の印 (UTF-8 のバイトオーダーマーク) で始まっているため、バージョンは提供されません。公開者は印を除いて公開し直す必要があります。</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is newer than the published version, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0 (beta)&quot;.</extracomment>
        <translation>この %1 (%2) は、公開されたバージョン (%3) より新しいです。更新するものはありません。</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is the same version as the published one, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0&quot; and &quot;0.13.1.0 (beta)&quot;: the same numbers written differently.</extracomment>
        <translation>この %1 (%2) は、公開されたバージョン (%3) と同じバージョンです。更新するものはありません。</translation>
    </message>
    <message>
        <source>New %1</source>
        <extracomment>The update dialog&apos;s first version line: %1 is the published line as it stands, in English, such as &quot;Version 0.14.0.0 (beta)&quot;; it may also be empty or any other text.</extracomment>
        <translation>新: %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The update dialog&apos;s second version line: %1 is this copy&apos;s version in the published line&apos;s form, in English: &quot;Version 0.13.1.0 (beta)&quot;.</extracomment>
        <translation>インストール済み: %1</translation>
    </message>
    <message>
        <source>The published version %1 is older than this one, %2, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 and %2 are version numbers such as &quot;0.12.0.0 (beta)&quot;.</extracomment>
        <translation>公開されたバージョン %1 はこのバージョン (%2) より古いため、インストールされませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The published version is the same as this one, so it was not installed. Nothing was changed.</source>
        <translation>公開されたバージョンはこのバージョンと同じため、インストールされませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The published version is not a version number that can be compared with this one, so it was not installed. Nothing was changed.</source>
        <translation>公開されたバージョンは、このバージョンと比較できるバージョン番号ではないため、インストールされませんでした。何も変更されていません。</translation>
    </message>
    <message numerus="yes">
        <source>The published version information is not a version text: its first line is %n characters long, and a version text has at most %1, so no version is offered.</source>
        <extracomment>%n counts the characters of the line (always more than %1); %1 is the most a version text may have, 64.</extracomment>
        <translation>
            <numerusform>公開されたバージョン情報はバージョンの文字列ではありません。最初の行は %n 文字ですが、バージョンの文字列は最大 %1 文字のため、バージョンは提供されません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VersionFileSignature</name>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>%1, so it could not be confirmed.</source>
        <extracomment>%1 is why the published version information was not trusted, such as &quot;The published version information is signed by an unknown key&quot;.</extracomment>
        <translation>%1。そのため、バージョン情報を確認できませんでした。</translation>
    </message>
    <message>
        <source>The signature of the published version information is damaged</source>
        <translation>公開されたバージョン情報の署名が壊れています</translation>
    </message>
    <message>
        <source>The published version information is signed by an unknown key</source>
        <translation>公開されたバージョン情報は不明な鍵で署名されています</translation>
    </message>
    <message>
        <source>The published version information does not match its signature (bad signature)</source>
        <translation>公開されたバージョン情報が署名と一致しません (不正な署名)</translation>
    </message>
    <message>
        <source>The published version information carries a genuine signature, but without the date of signing in the form %1 reads, so it could not be confirmed. The publisher has to sign it again.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>公開されたバージョン情報には本物の署名がありますが、%1 が読む形式の署名日時がないため、確認できませんでした。公開者は署名し直す必要があります。</translation>
    </message>
    <message>
        <source>The signature of the published version information names another version</source>
        <translation>公開されたバージョン情報の署名は別のバージョンを示しています</translation>
    </message>
    <message>
        <source>The published version information could not be read</source>
        <translation>公開されたバージョン情報を読み取れませんでした</translation>
    </message>
    <message>
        <source>The published version information is out of date: it was signed on %1, more than %2 ago, so it could not be confirmed. Try again later.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;; %2 a number of days, such as &quot;30 days&quot;.</extracomment>
        <translation>公開されたバージョン情報は古くなっています: %1 に署名されており、%2 以上前のため、確認できませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The published version information is signed with a date ahead of this computer&apos;s clock (%1), so it could not be confirmed. The clock of this computer or of the update server is wrong.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;.</extracomment>
        <translation>公開されたバージョン情報は、このコンピューターの時計より先の日時 (%1) で署名されているため、確認できませんでした。このコンピューターか更新サーバーの時計が間違っています。</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is ahead: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>このコンピューターの時計が進んでいます: 時計は %1 を示していますが、更新サーバーの時計は %2 です。サーバーの時計では公開されたバージョン情報 (%3 に署名) は有効ですが、このコンピューターの時計では有効ではないため、確認できませんでした。このコンピューターの日付と時刻を正しく設定して、もう一度確認してください。</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is behind: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>このコンピューターの時計が遅れています: 時計は %1 を示していますが、更新サーバーの時計は %2 です。サーバーの時計では公開されたバージョン情報 (%3 に署名) は有効ですが、このコンピューターの時計では有効ではないため、確認できませんでした。このコンピューターの日付と時刻を正しく設定して、もう一度確認してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
</context>
</TS>
