<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>VelBookmarks Quick Demo</source>
        <translation>Demonstração do VelBookmarks Quick</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Favoritos</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>Esta demonstração não busca páginas na rede. A página deste endereço seria mostrada aqui:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A small Qt Quick host that shows the bookmark module at work.</source>
        <translation>Um pequeno programa Qt Quick que mostra o módulo de favoritos em funcionamento.</translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation>Usar o arquivo de favoritos &lt;arquivo&gt; em vez de %1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation>Abrir o menu de favoritos e uma pasta, salvar uma imagem da janela em &lt;arquivo&gt; (PNG) e sair.</translation>
    </message>
    <message>
        <source>the window could not be grabbed</source>
        <translation>não foi possível capturar a janela</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>não foi possível gravar a imagem</translation>
    </message>
</context>
</TS>
