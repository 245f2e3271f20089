<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
</TS>
