<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="water" tilewidth="100" tileheight="100" tilecount="84" columns="14">
 <transformations hflip="1" vflip="0" rotate="0" preferuntransformed="0"/>
 <properties>
  <property name="sprite" value="Tiles/water"/>
 </properties>
 <image source="../art/tiles/water.svg" width="1400" height="600"/>
 <tile id="0">
  <animation>
   <frame tileid="0" duration="240"/>
   <frame tileid="14" duration="240"/>
   <frame tileid="28" duration="240"/>
   <frame tileid="42" duration="240"/>
   <frame tileid="56" duration="240"/>
   <frame tileid="70" duration="240"/>
  </animation>
 </tile>
 <tile id="1">
  <animation>
   <frame tileid="1" duration="240"/>
   <frame tileid="15" duration="240"/>
   <frame tileid="29" duration="240"/>
   <frame tileid="43" duration="240"/>
   <frame tileid="57" duration="240"/>
   <frame tileid="71" duration="240"/>
  </animation>
 </tile>
 <tile id="2">
  <animation>
   <frame tileid="2" duration="240"/>
   <frame tileid="16" duration="240"/>
   <frame tileid="30" duration="240"/>
   <frame tileid="44" duration="240"/>
   <frame tileid="58" duration="240"/>
   <frame tileid="72" duration="240"/>
  </animation>
 </tile>
 <tile id="3">
  <animation>
   <frame tileid="3" duration="240"/>
   <frame tileid="17" duration="240"/>
   <frame tileid="31" duration="240"/>
   <frame tileid="45" duration="240"/>
   <frame tileid="59" duration="240"/>
   <frame tileid="73" duration="240"/>
  </animation>
 </tile>
 <tile id="4">
  <animation>
   <frame tileid="4" duration="240"/>
   <frame tileid="18" duration="240"/>
   <frame tileid="32" duration="240"/>
   <frame tileid="46" duration="240"/>
   <frame tileid="60" duration="240"/>
   <frame tileid="74" duration="240"/>
  </animation>
 </tile>
 <tile id="5">
  <animation>
   <frame tileid="5" duration="240"/>
   <frame tileid="19" duration="240"/>
   <frame tileid="33" duration="240"/>
   <frame tileid="47" duration="240"/>
   <frame tileid="61" duration="240"/>
   <frame tileid="75" duration="240"/>
  </animation>
 </tile>
 <tile id="6">
  <animation>
   <frame tileid="6" duration="240"/>
   <frame tileid="20" duration="240"/>
   <frame tileid="34" duration="240"/>
   <frame tileid="48" duration="240"/>
   <frame tileid="62" duration="240"/>
   <frame tileid="76" duration="240"/>
  </animation>
 </tile>
 <tile id="7">
  <animation>
   <frame tileid="7" duration="240"/>
   <frame tileid="21" duration="240"/>
   <frame tileid="35" duration="240"/>
   <frame tileid="49" duration="240"/>
   <frame tileid="63" duration="240"/>
   <frame tileid="77" duration="240"/>
  </animation>
 </tile>
 <tile id="8">
  <animation>
   <frame tileid="8" duration="240"/>
   <frame tileid="22" duration="240"/>
   <frame tileid="36" duration="240"/>
   <frame tileid="50" duration="240"/>
   <frame tileid="64" duration="240"/>
   <frame tileid="78" duration="240"/>
  </animation>
 </tile>
 <tile id="9">
  <animation>
   <frame tileid="9" duration="240"/>
   <frame tileid="23" duration="240"/>
   <frame tileid="37" duration="240"/>
   <frame tileid="51" duration="240"/>
   <frame tileid="65" duration="240"/>
   <frame tileid="79" duration="240"/>
  </animation>
 </tile>
 <tile id="10">
  <animation>
   <frame tileid="10" duration="240"/>
   <frame tileid="24" duration="240"/>
   <frame tileid="38" duration="240"/>
   <frame tileid="52" duration="240"/>
   <frame tileid="66" duration="240"/>
   <frame tileid="80" duration="240"/>
  </animation>
 </tile>
 <tile id="11">
  <animation>
   <frame tileid="11" duration="240"/>
   <frame tileid="25" duration="240"/>
   <frame tileid="39" duration="240"/>
   <frame tileid="53" duration="240"/>
   <frame tileid="67" duration="240"/>
   <frame tileid="81" duration="240"/>
  </animation>
 </tile>
 <tile id="12">
  <animation>
   <frame tileid="12" duration="330"/>
   <frame tileid="26" duration="330"/>
   <frame tileid="40" duration="330"/>
   <frame tileid="54" duration="330"/>
   <frame tileid="68" duration="330"/>
   <frame tileid="82" duration="330"/>
  </animation>
 </tile>
 <tile id="13">
  <animation>
   <frame tileid="13" duration="390"/>
   <frame tileid="27" duration="390"/>
   <frame tileid="41" duration="390"/>
   <frame tileid="55" duration="390"/>
   <frame tileid="69" duration="390"/>
   <frame tileid="83" duration="390"/>
  </animation>
 </tile>
 <wangsets>
  <wangset name="surf" type="corner" tile="-1">
   <wangcolor name="shore" color="#7fdbe8" tile="-1" probability="1"/>
   <wangtile tileid="0" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="1" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="2" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="3" wangid="0,0,0,1,0,1,0,0"/>
   <wangtile tileid="4" wangid="0,0,0,1,0,1,0,0"/>
   <wangtile tileid="5" wangid="0,0,0,0,0,1,0,1"/>
   <wangtile tileid="6" wangid="0,0,0,0,0,1,0,1"/>
   <wangtile tileid="7" wangid="0,0,0,0,0,0,0,1"/>
   <wangtile tileid="8" wangid="0,0,0,0,0,1,0,0"/>
   <wangtile tileid="9" wangid="0,1,0,1,0,1,0,0"/>
   <wangtile tileid="10" wangid="0,1,0,1,0,0,0,1"/>
   <wangtile tileid="11" wangid="0,0,0,1,0,0,0,1"/>
  </wangset>
 </wangsets>
</tileset>
