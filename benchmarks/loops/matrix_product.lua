-- Twin of matrix_product.kivs: twenty products of two 24 x 24 matrices.
a, b, c = {}, {}, {}
for i = 0, 23 do
  a[i], b[i], c[i] = {}, {}, {}
  for j = 0, 23 do
    a[i][j] = math.fmod(i * 7 + j, 10)
    b[i][j] = math.fmod(i * 3 + j * 5, 10)
    c[i][j] = 0
  end
end
for r = 1, 20 do
  for i = 0, 23 do
    for j = 0, 23 do
      local s = 0
      for k = 0, 23 do
        s = s + a[i][k] * b[k][j]
      end
      c[i][j] = s
    end
  end
end
total = 0
for i = 0, 23 do
  for j = 0, 23 do total = total + c[i][j] * (i + 1) end
end
print("total=" .. string.format("%d", total))
