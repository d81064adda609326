// The play field's background on its way from one picture to the next. With _SHAPE 1 the new picture rises from
// the bottom behind a soft edge; with 0 it fades in everywhere at once.
uniform sampler2D _SecondTex;
uniform float _Ratio;
uniform float _SHAPE;

void main() {
  float share = clamp(_Ratio * (1.0 + _SHAPE) - uv.y * _SHAPE, 0.0, 1.0);
  result = mix(texture(_MainTex, uv), texture(_SecondTex, uv), share) * color;
}
