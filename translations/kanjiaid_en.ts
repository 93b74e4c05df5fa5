<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>kanjiaid::WritingWindow</name>
    <message numerus="yes">
        <source>%1 drawn with its %n stroke(s) numbered in writing order</source>
        <translation>
            <numerusform>%1 drawn with its %n stroke numbered in writing order</numerusform>
            <numerusform>%1 drawn with its %n strokes numbered in writing order</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stroke(s)</source>
        <translation>
            <numerusform>%n stroke</numerusform>
            <numerusform>%n strokes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Well done: you wrote %1 in %n stroke(s).</source>
        <translation>
            <numerusform>Well done: you wrote %1 in %n stroke.</numerusform>
            <numerusform>Well done: you wrote %1 in %n strokes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closest to your %n stroke(s): %1.</source>
        <translation>
            <numerusform>Closest to your stroke: %1.</numerusform>
            <numerusform>Closest to your %n strokes: %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
